#pragma once
// Shared pieces of the window tests: one application object for the whole
// run, a settings file of its own (never the user's), and a dialogs object
// that answers from a script and records what was asked.

#include "support/TempDir.h"
#include "ui/main/Dialogs.h"
#include "ui/main/Ras1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

class TScriptedDialogs : public TDialogs {
public:
    struct TFileAnswer {
        QString Title, Filter, Preset;
    };
    std::deque<TAnswer> YesNoCancel; // Cancel when empty
    std::deque<bool> OkCancel;       // Cancel when empty
    std::deque<int> Choices;         // the last button when empty
    std::deque<QString> Files;       // a null text, or none left: the dialog was cancelled
    // Each modal run takes the next script; without one the dialog is closed
    // by its window frame.
    std::deque<std::function<void(QDialog&)>> Scripts;
    // Answers of input boxes; a null text, or none left: the box was cancelled.
    std::deque<QString> Inputs;
    QStringList Prompts; // caption and prompt of each input box asked

    QStringList Errors;
    QStringList Warnings;
    QStringList Questions;
    std::vector<QStringList> ChoiceButtons; // the buttons of each Choose asked
    std::vector<TFileAnswer> FileDialogs;
    QStringList Executed;   // objectNames of the dialogs run
    QList<QUrl> HelpOpened; // the guide pages asked for

    void Error(const QString& text) override { Errors << text; }
    void Warning(const QString& text) override { Warnings << text; }
    bool ConfirmOkCancel(const QString& text) override {
        Questions << text;
        if (OkCancel.empty())
            return false;
        bool a = OkCancel.front();
        OkCancel.pop_front();
        return a;
    }
    TAnswer AskYesNoCancel(const QString& text) override {
        Questions << text;
        if (YesNoCancel.empty())
            return TAnswer::Cancel;
        TAnswer a = YesNoCancel.front();
        YesNoCancel.pop_front();
        return a;
    }
    int Choose(const QString& text, const QStringList& buttons) override {
        Questions << text;
        ChoiceButtons.push_back(buttons);
        const int last = static_cast<int>(buttons.size()) - 1;
        if (Choices.empty())
            return last;
        const int a = Choices.front();
        Choices.pop_front();
        return a;
    }
    std::optional<QString> OpenFileName(const QString& t, const QString& f,
                                        const QString& p) override {
        return NextFile(t, f, p);
    }
    std::optional<QString> SaveFileName(const QString& t, const QString& f,
                                        const QString& p) override {
        return NextFile(t, f, p);
    }
    int Exec(QDialog& dialog) override {
        Executed << dialog.objectName();
        dialog.setResult(QDialog::Rejected);
        if (!Scripts.empty()) {
            auto s = Scripts.front();
            Scripts.pop_front();
            s(dialog);
        }
        return dialog.result();
    }
    void OpenHelp(const QUrl& url) override { HelpOpened << url; }
    QString InputBox(const QString& caption, const QString& prompt,
                     const QString& preset) override {
        Prompts << caption + "|" + prompt;
        if (Inputs.empty())
            return preset;
        const QString a = Inputs.front();
        Inputs.pop_front();
        return a.isNull() ? preset : a;
    }

private:
    std::optional<QString> NextFile(const QString& t, const QString& f, const QString& p) {
        FileDialogs.push_back({t, f, p});
        if (Files.empty())
            return std::nullopt;
        const QString a = Files.front();
        Files.pop_front();
        if (a.isNull())
            return std::nullopt;
        return std::optional<QString>(a);
    }
};

// The application and a private settings directory for the whole test run.
QApplication& TestApp();
// The settings directory of the run; the settings file is removed before each test.
const std::string& SettingsDir();
std::string SettingsFilePath();

// A window test: fresh settings, a main window with scripted dialogs.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates (or re-creates, as a restart) the main window.
    TfRas& NewWindow();
    void DropWindow() { Win.reset(); }

    QAction* A(const char* name) { return Win->Action(name); }
    template <class T> T* W(const char* name) { return Win->findChild<T*>(name); }
    QString Label(const char* name) { return W<QLabel>(name)->text(); }

    TScriptedDialogs* Dlg = nullptr;
    std::unique_ptr<TfRas> Win;
    TTempDir Tmp;
};
