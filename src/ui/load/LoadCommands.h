#pragma once
// Connects the main window's load commands to their dialogs: mEditNagr and
// btEditNagr open the load planning dialog, btRaspNagr the load distribution
// dialog. Each dialog session is one edit step.

class TfRas;

void WireLoadDialogs(TfRas& win);
