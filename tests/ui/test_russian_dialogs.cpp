// The toolkit's standard dialogs as the program shows them: with the Russian
// catalogues installed, no English text is left in the print preview (its
// tool bar's actions, texts and tool tips), the print and page setup dialogs,
// the file dialog and the message box buttons, and every text these dialogs
// ask the catalogues for is found there.

#include "Generator.h"
#include "UiSupport.h"
#include "ui/grid/GridSeam.h"
#include "ui/main/RasApplication.h"
#include "ui/print/ReportPreview.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>

#include <set>

namespace {

// Asked after every other translator: records each text none of them knows.
class TMissingTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        Missing.insert(QString::fromUtf8(context) + " | " + QString::fromUtf8(source));
        return {};
    }
    mutable std::set<QString> Missing;
};

// Texts the catalogues lack and nobody sees: the layout direction marker,
// the name of the Control key for parsing shortcuts, the title of a form the
// print dialog embeds.
const std::set<QString> InvisibleTexts = {"QGuiApplication | QT_LAYOUT_DIRECTION",
                                          "QShortcut | Control", "QPrintSettingsOutput | Form"};

// Every text a user can read on the dialog: title, actions (text and tip),
// buttons, labels, group boxes, tabs, column headers.
QStringList VisibleTexts(QWidget& w) {
    QStringList texts{w.windowTitle()};
    for (QAction* a : w.findChildren<QAction*>())
        texts << a->text() << a->toolTip();
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
        texts << b->text() << b->toolTip();
    for (QLabel* l : w.findChildren<QLabel*>())
        texts << l->text();
    for (QGroupBox* g : w.findChildren<QGroupBox*>())
        texts << g->title();
    for (QTabWidget* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            texts << t->tabText(i);
    for (QTreeView* v : w.findChildren<QTreeView*>())
        for (int i = 0; i < v->header()->count(); ++i)
            texts << v->model()->headerData(i, Qt::Horizontal).toString();
    return texts;
}

// The texts holding an English word: two Latin letters or more, other than
// the abbreviations Russian texts use too.
QStringList EnglishTexts(const QStringList& texts) {
    static const QRegularExpression word("[A-Za-z]{2,}");
    static const QStringList allowed = {"PDF", "OK", "Qt"};
    QStringList english;
    for (const QString& t : texts) {
        auto it = word.globalMatch(t);
        while (it.hasNext())
            if (!allowed.contains(it.next().captured())) {
                english << t;
                break;
            }
    }
    return english;
}

class RussianDialogs : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Before = QLocale();
        QCoreApplication::installTranslator(&Spy);
        Installed = TRasApplication::InstallRussian();
    }
    void TearDown() override {
        for (QTranslator* t : Installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCoreApplication::removeTranslator(&Spy);
        QLocale::setDefault(Before);
        UiTest::TearDown();
    }
    // Shows the dialog offscreen and checks what it shows and what it asked.
    void ExpectRussian(QWidget& dialog, const char* what) {
        dialog.show();
        QApplication::processEvents();
        const QStringList texts = VisibleTexts(dialog);
        EXPECT_GT(texts.size(), 3) << what;
        EXPECT_EQ(EnglishTexts(texts).join(" | ").toStdString(), "") << what;
        dialog.hide();
        for (const QString& m : Spy.Missing)
            EXPECT_TRUE(InvisibleTexts.count(m) || m.startsWith("QAbstractFileIconProvider"))
                << what << ": " << m.toStdString();
        Spy.Missing.clear();
    }
    TMissingTexts Spy;
    QList<QTranslator*> Installed;
    QLocale Before;
};

TEST_F(RussianDialogs, PrintPreviewOfAReportPrintAndPageSetup) {
    if (Installed.isEmpty())
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    NewWindow();
    TGenOptions o = TinyInstance();
    o.Weeks = 1;
    GenerateInstitution(Win->R1(), o);
    Win->setAll();
    GridSetCurrent(Win->Grid(), 1, 1);
    bool previewed = false;
    Dlg->Scripts = {[](QDialog& d) { d.findChild<QAbstractButton*>("sbOk")->click(); },
                    [&](QDialog& d) {
                        auto* preview = dynamic_cast<TfReportPreview*>(&d);
                        ASSERT_NE(preview, nullptr);
                        d.findChild<QPrintPreviewWidget*>()->updatePreview();
                        // The tool bar of the toolkit's preview: navigation,
                        // zoom, orientation, page views, print, page setup.
                        int actions = 0;
                        for (QAction* a : d.findChildren<QAction*>())
                            actions += !a->text().isEmpty();
                        EXPECT_GE(actions, 15);
                        ExpectRussian(d, "print preview");
                        // What its "Печать" and "Параметры страницы" open.
                        QPrintDialog print(preview->printer(), &d);
                        ExpectRussian(print, "print dialog");
                        QPageSetupDialog setup(preview->printer(), &d);
                        ExpectRussian(setup, "page setup dialog");
                        previewed = true;
                    }};
    A("mPrnGr")->trigger();
    EXPECT_TRUE(previewed);
}

TEST_F(RussianDialogs, FileDialogAndMessageBoxButtons) {
    if (Installed.isEmpty())
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    // As the program opens it: the toolkit's own dialog, in the detailed view.
    QFileDialog files(nullptr, "Открыть файл", QString::fromStdString(Tmp.Path),
                      "Расписание (*.rsp)");
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setViewMode(QFileDialog::Detail);
    ExpectRussian(files, "file dialog");

    QMessageBox box(QMessageBox::Question, "ТАВРИЛО", "Сохранить изменения?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    ExpectRussian(box, "message box");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Нет");
}

} // namespace
