#pragma once
// The layout and the run shared by the load reports of one teacher
// (TfPrnNagrPrep) and of one group (TfPrnNagrGr), portrait: one row per
// subject entry with the total hours, the hours due by the query date, the
// hours conducted and the hours still to give, and their sums.

#include "load/NagrTypes.h"
#include "reports/ReportFrame.h"

class TPrnNagrObj {
public:
    virtual ~TPrnNagrObj() = default;

    TPrnRequest Request; // Obj: the 1-based teacher or group
    // The date up to which the hours are due ("Дата запроса: ").
    double QueryDate = 0;
    std::vector<TReportPage> Run();

    // The column widths, left to right.
    static constexpr int Columns[7] = {90, 360, 450, 250, 250, 250, 250};
    static constexpr int RowHeight = 80;

    // "part(percent%)" when whole > 0, else "part".
    static std::string WithPercent(int part, int whole);

protected:
    TPrnNagrObj(const TReportContext& ctx, const TPrnRequest& request, const char* title,
                const char* column2, const char* column3);

    // Fills the entry lists; answers whether the report prints.
    virtual bool FillEntries() = 0;
    // The object label of the title band.
    virtual std::string ObjectLabel() const = 0;
    // Fills columns 2 and 3 of entry i and answers its load table.
    virtual TNagrTable Entry(size_t i, std::string& col2, std::string& col3) = 0;

    const TReportContext& Ctx;
    // The entry lists of PredListPrep or PredListGr.
    TStrings Preds, Grs, Pgs, Texts;

private:
    bool Prepare();
    bool DataStep();
    void PaintTitle(TBandCanvas& c) const;
    void PaintColumnHeader(TBandCanvas& c) const;
    void PaintDetail(TBandCanvas& c) const;
    void PaintSummary(TBandCanvas& c) const;

    TBandReport Report;
    const char* TitleText;
    const char* Column2;
    const char* Column3;
    size_t RowIdx = 0;
    int SumHours = 0, SumPlan = 0, SumProv = 0, SumNeProv = 0;
    // The row being printed: its seven texts.
    std::string Row[7];
};

// The x of column i's left edge.
int NagrColumnLeft(int i);
