#pragma once
// TfPrnNagrGr: "Учебная работа группы(класса)", the load of one group, one row
// per subject entry (subject, subgroup).

#include "reports/PrnNagrObj.h"

class TfPrnNagrGr : public TPrnNagrObj {
public:
    TfPrnNagrGr(const TReportContext& ctx, const TPrnRequest& request);

protected:
    bool FillEntries() override;
    std::string ObjectLabel() const override;
    TNagrTable Entry(size_t i, std::string& col2, std::string& col3) override;

private:
    std::string Gr; // code page 1251
};
