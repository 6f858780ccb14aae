#pragma once
// The source-data editors driven by objectName on a small schedule built in
// code: a window with scripted dialogs, helpers that add reference data and
// lessons (texts in UTF-8), and the widgets of a dialog found by name.

#include "UiSupport.h"
#include "model/Cp1251.h"
#include "support/RasBuilder.h"
#include "ui/widgets/RasListModel.h"

#include <QAbstractButton>
#include <QDialog>

#include <optional>
#include <string>

class EditorTest : public UiTest {
protected:
    void SetUp() override;

    // A fresh schedule of the given type and number of weeks (6 working
    // days of 8 hours each).
    void Schedule(bool typical, int weeks);
    void Group(const std::string& name, const std::string& suz = "");
    void Teacher(const std::string& kod, const std::string& fam);
    void Room(const std::string& kod);
    // Teachers П1 Иванов and П2 Петров and rooms 101, 102 and 103: the staff
    // most of these tests share.
    void TeachersAndRooms();
    void Subject(const std::string& gr, const std::string& kod, const std::string& name,
                 int ned = 1);
    void Stream(const std::string& name, const std::string& prep = "");
    // A main lesson stored by its key: group ИС-11, subject МАТ, two hours
    // of the type "Лек" unless given.
    TZanRec Lesson(const TLesson& l);
    // The stored main lesson of the key; an empty record when there is none.
    TZanRec Stored(const std::string& gr, const std::string& pred, int num, int pg);
    // The possible rooms of a lesson number of a group's subject.
    void PosAud(const std::string& owner, const std::string& pred, int num,
                const std::vector<std::string>& rooms);

    // Queues a script for the next modal dialog run through the dialogs object.
    template <class TDialog> void Next(std::function<void(TDialog&)> script) {
        Dlg->Scripts.push_back([script](QDialog& d) {
            auto* t = dynamic_cast<TDialog*>(&d);
            ASSERT_NE(t, nullptr) << d.objectName().toStdString();
            script(*t);
        });
    }
    static void Click(QWidget& dialog, const char* name);
    // A cell of a list table as shown (item 1-based, column 0-based).
    static QString Cell(QWidget& dialog, const char* table, int item, int column);
    static int Rows(QWidget& dialog, const char* table);

    TRaspisaniy* Ras = nullptr;
    // Builds through the document's own operations, as the editors do.
    std::optional<TRasBuilder> B;
};

// A model text in UTF-8, for comparisons.
template <int N> std::string T8(const TStr<N>& s) {
    return U8(s.View());
}
