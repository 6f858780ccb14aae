/*
 * Words the warnings about imported rows and hands the collected ones to the host as a single
 * text. The texts are UTF-8, so values in code page 1251 pass through U8 first.
 */
#include "dbase/ImportRows.h"

#include "model/Cp1251.h"
#include "model/RaspHost.h"

std::string RowCode(const std::string& stored, std::string_view cp1251) {
    return stored.empty() ? U8(cp1251) : stored;
}

std::string MergeWarning(TDbTableId table, const std::string& first, const std::string& second,
                         std::string_view key, bool keptLast) {
    const std::string where = "Таблица \"" + std::string(DbTableName(table)) + "\": ";
    const std::string kept = keptLast ? "взята последняя строка" : "взята первая строка";
    // Equal stored codes are a plain repeat; otherwise both codes are named with the key they
    // share.
    if (first == second)
        return where + "строка с кодом \"" + first + "\" повторяется; " + kept;
    return where + "коды \"" + first + "\" и \"" + second + "\" в расписании становятся одним " +
           "кодом \"" + U8(key) + "\"; " + kept;
}

std::string NoCodeWarning(TDbTableId table, const std::string& row) {
    return "Таблица \"" + std::string(DbTableName(table)) + "\": строка без кода (" + row +
           ") пропущена";
}

void TImportWarnings::Give(TRaspHost& host) const {
    std::string text;
    for (const std::string& w : Lines)
        text += (text.empty() ? "" : "\n") + w;
    // With 23 warnings added, 20 lines are listed and More is 3.
    if (More > 0)
        text += "\n... и ещё предупреждений: " + std::to_string(More);
    if (!text.empty())
        host.Warn(text);
}
