#pragma once
// What the screenshot cases share: the one fixture they all run in (so that
// one filter, Screenshots.*, runs them all) and the saving of a widget's
// picture into the build tree's screenshots/ folder.

#include "UiSupport.h"

#include <QSize>

class QWidget;
class TRaspisaniy;

class Screenshots : public UiTest {
protected:
    // A new window on a generated small college over six weeks with 24
    // teachers and 12 rooms; its document.
    TRaspisaniy& Generated();
};

// Shows w, lets it paint and saves its picture as name.
void SaveShot(QWidget& w, const char* name);

// The same for a dialog that may open maximised: shown in its normal state,
// at size when that is valid.
void SaveShotNormal(QWidget& w, const char* name, QSize size = {});
