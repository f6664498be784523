"""The build: regenerating is repeatable, --check sees every kind of drift, and installing
removes what no source makes while leaving files it did not make alone."""
import os
import shutil
import tempfile
import unittest

from tests import support  # noqa: F401
import generate


class BuildTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="star-assets-test-")
        cls.assets = generate.load_sources()
        cls.sources = generate.sources_of(cls.assets)
        cls.staging = os.path.join(cls.tmp, "staging")
        cls.digests = generate.make_all(cls.assets, cls.staging, 4)
        cls.manifest_now = generate.manifest_text(cls.digests, cls.sources)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def setUp(self):
        self.dir = tempfile.mkdtemp(dir=self.tmp)
        self.out = os.path.join(self.dir, "assets")
        self.manifest = os.path.join(self.dir, "generated.txt")
        generate.install(self.staging, self.out, self.digests, self.manifest_now, self.manifest)

    def problems(self):
        return generate.check(self.staging, self.out, self.digests, self.manifest_now, self.manifest)

    def write(self, name, data):
        path = os.path.join(self.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def test_a_second_run_makes_the_same_bytes(self):
        again = generate.make_all(self.assets, os.path.join(self.dir, "again"), 1)
        self.assertEqual(again, self.digests)
        self.assertEqual(self.problems(), [])

    def test_check_reports_each_kind_of_drift(self):
        some = sorted(self.digests)
        self.write(some[0], b"edited by hand")
        os.remove(os.path.join(self.out, some[1]))
        with open(self.manifest, "a", encoding="utf-8") as f:
            f.write("00  demo/old.png  pictures/demo.py\n")
        self.write("demo/old.png", b"left over")
        found = self.problems()
        self.assertIn(f"differs from its source: {some[0]}", found)
        self.assertIn(f"missing: {some[1]}", found)
        self.assertIn("stale (no source makes it any more): demo/old.png", found)
        self.assertIn("out of date: " + os.path.relpath(self.manifest, generate.HERE), found)

    def test_install_removes_files_whose_source_is_gone(self):
        with open(self.manifest, "a", encoding="utf-8") as f:
            f.write("00  demo/old.png  pictures/demo.py\n")
        self.write("demo/old.png", b"left over")
        self.write("demo/notes.txt", b"someone else's file")
        changed, removed = generate.install(self.staging, self.out, self.digests,
                                            self.manifest_now, self.manifest)
        self.assertEqual((changed, removed), (0, ["demo/old.png"]))
        self.assertFalse(os.path.exists(os.path.join(self.out, "demo/old.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "demo/notes.txt")))
        self.assertEqual(self.problems(), [])

    def test_install_will_not_overwrite_a_file_it_did_not_make(self):
        name = sorted(self.digests)[0]
        os.remove(self.manifest)
        self.write(name, b"drawn by hand")
        with self.assertRaises(SystemExit):
            generate.install(self.staging, self.out, self.digests, self.manifest_now, self.manifest)
        with open(os.path.join(self.out, name), "rb") as f:
            self.assertEqual(f.read(), b"drawn by hand")


if __name__ == "__main__":
    unittest.main()
