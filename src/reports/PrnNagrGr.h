#pragma once
// TfPrnNagrGr: "Учебная работа группы(класса)", the load of one group, one row
// per subject entry (subject, subgroup).

#include "reports/PrnNagrObj.h"

class TfPrnNagrGr : public TPrnNagrObj {
public:
    TfPrnNagrGr(const TReportContext& ctx, const TPrnRequest& request)
        : TPrnNagrObj(ctx, request, 1) {}
};
