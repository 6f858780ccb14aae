#pragma once
// A host for tests: answers confirmations from a script and records every
// question, busy-cursor change, progress step and change notification.

#include "model/RaspHost.h"

#include <deque>
#include <string>
#include <vector>

class TScriptedHost : public TRaspHost {
public:
    std::deque<bool> OkCancelAnswers;       // consumed in order; Cancel when empty
    std::deque<TAnswer> YesNoCancelAnswers; // consumed in order; Cancel when empty
    std::vector<std::string> Questions;
    int BusyDepth = 0;
    int BusyBegins = 0;
    int Rebuilds = 0;
    int ProgressMax = -1;
    int ProgressSteps = 0;
    int ProgressFinishes = 0;
    std::vector<std::string> LastFiles;
    // Every change notification; Rebuilds counts them (each one rebuilds the grid).
    std::vector<TRasChange> Changes;

    bool ConfirmOkCancel(const std::string& text) override {
        Questions.push_back(text);
        if (OkCancelAnswers.empty())
            return false;
        bool a = OkCancelAnswers.front();
        OkCancelAnswers.pop_front();
        return a;
    }
    TAnswer AskYesNoCancel(const std::string& text) override {
        Questions.push_back(text);
        if (YesNoCancelAnswers.empty())
            return TAnswer::Cancel;
        TAnswer a = YesNoCancelAnswers.front();
        YesNoCancelAnswers.pop_front();
        return a;
    }
    void BusyBegin() override {
        ++BusyDepth;
        ++BusyBegins;
    }
    void BusyEnd() override { --BusyDepth; }
    void ProgressStart(int max) override { ProgressMax = max; }
    void ProgressStep() override { ++ProgressSteps; }
    void ProgressFinish() override { ++ProgressFinishes; }
    void Changed(const TRasChange& change) override {
        Changes.push_back(change);
        ++Rebuilds;
    }
    void SaveLastFile(const std::string& path) override { LastFiles.push_back(path); }
    void Warn(const std::string& text) override { Warnings.push_back(text); }
    std::vector<std::string> Warnings;
};
