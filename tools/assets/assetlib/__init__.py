"""Drawing, sound and file helpers for the asset generator (tools/assets/generate.py)."""
