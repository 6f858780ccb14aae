#pragma once
// TfRaspNagr (form fRaspNagr): the load distribution dialog. It shows the
// institution's load by lesson type, one teacher's load subject by subject,
// one subject's load teacher by teacher and the load of every teacher in a
// chart, and gives or takes away teachers. Every button changes the schedule
// at once; closing keeps every change.
//
// Grid rows here are the data rows of TEnterGrid (the header is the title
// row): row i shows result row i; columns are as shown, the type of column
// c >= 2 being lesson type c - 1.

#include "load/NagrTypes.h"
#include "ui/widgets/RasDialog.h"

class QComboBox;
class QGroupBox;
class QToolButton;
class TEnterGrid;
class TNagrChart;

class TfRaspNagr : public TRasDialog {
    Q_OBJECT
public:
    TfRaspNagr(TRaspisaniy& ras, TDialogs& dialogs, QWidget* parent);
    ~TfRaspNagr() override;

    // The three fills that follow every change, and the chart.
    void FillAll();
    void FillPrep();
    void FillPred();

    QGroupBox* gbTop = nullptr;
    TEnterGrid* egAll = nullptr;
    QGroupBox* gbBot = nullptr;
    QGroupBox* gbPrep = nullptr;
    QComboBox* cbPrep = nullptr;
    QToolButton* btClearAllPrep = nullptr;
    QToolButton* btClearPredPrep = nullptr;
    QToolButton* btClearZanPrep = nullptr;
    QToolButton* btExit1 = nullptr;
    TEnterGrid* egPrep = nullptr;
    QGroupBox* gbPred = nullptr;
    QComboBox* cbPred = nullptr;
    QToolButton* btClearAllPred = nullptr;
    QToolButton* btClearPrepPred = nullptr;
    QToolButton* btClearZanPred = nullptr;
    QToolButton* btSetPrepPred = nullptr;
    QToolButton* SetPrepZanPed = nullptr;
    QToolButton* btExit2 = nullptr;
    TEnterGrid* egPred = nullptr;
    QGroupBox* gbChart = nullptr;
    TNagrChart* chNagr = nullptr;

private:
    void BuildTop();
    QWidget* BuildPrepSide();
    QWidget* BuildPredSide();
    void Refill();
    // Teacher P of cbPrep; empty when none is chosen.
    std::string ChosenPrep() const;
    // The subject entry (S, G, g) of cbPred; false when none is chosen.
    bool ChosenPred(std::string& pred, std::string& gr, int& pg) const;
    // The lesson type (short name) of a grid's current column; empty when
    // the column is not a type column.
    std::string ColumnType(const TEnterGrid* grid) const;
    void ClearPredPrep();
    void ClearZanPrep();
    void ClearPrepPred();
    void ClearZanPred();
    void SetPrep(const QString& caption, const QString& lessonText);

    // The subject entries of every lesson (PredListPrep with an empty teacher).
    TStrings AllPreds, AllGrs, AllPgs, AllTexts;
    // The rows of the teacher grid (PredListPrep of P).
    TStrings PrepPreds, PrepGrs, PrepPgs, PrepTexts;
    // The rows of the subject grid (PrepListPred of the entry).
    TStrings PredNames, PredPreps;
};

// The teacher entries of cbPrep: surname, initials and "(" subjects ")".
QStringList RaspNagrPrepEntries(const TRaspisaniy& ras);
