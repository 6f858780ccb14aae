#pragma once
// TfPrnNagrPrep: "Результаты педагогической работы преподавателя", the load of
// one teacher, one row per subject entry (subject, group, subgroup).

#include "reports/PrnNagrObj.h"

class TfPrnNagrPrep : public TPrnNagrObj {
public:
    TfPrnNagrPrep(const TReportContext& ctx, const TPrnRequest& request);

protected:
    bool FillEntries() override;
    std::string ObjectLabel() const override;
    TNagrTable Entry(size_t i, std::string& col2, std::string& col3) override;

private:
    std::string Kod; // code page 1251
};
