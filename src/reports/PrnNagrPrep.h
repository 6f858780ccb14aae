#pragma once
// TfPrnNagrPrep: "Результаты педагогической работы преподавателя", the load of
// one teacher, one row per subject entry (subject, group, subgroup).

#include "reports/PrnNagrObj.h"

class TfPrnNagrPrep : public TPrnNagrObj {
public:
    TfPrnNagrPrep(const TReportContext& ctx, const TPrnRequest& request)
        : TPrnNagrObj(ctx, request, 0) {}
};
