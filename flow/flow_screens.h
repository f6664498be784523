#pragma once
// Puts the line-connect game's entry screen in the screen directory as screens::kFlowEntry.
void registerFlowScreens();
