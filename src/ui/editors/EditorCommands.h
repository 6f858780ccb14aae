#pragma once
// Connects the main window's commands to the source-data editors of groups,
// curricula and streams: the mSetGroups/btSetGroups and mSetPotoks/btSetPotoks
// commands, the mSetUP group submenu and pmGr0_UP (through SetUpEditor) and the
// group popup's pmGr0_AddGr.

class TfRas;

void WireCurriculumEditors(TfRas& win);
