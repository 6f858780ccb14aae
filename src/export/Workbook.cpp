#include "export/Workbook.h"

#include "export/StderrCapture.h"
#include "model/ERasError.h"

#include <xlsxwriter.h>

#include <filesystem>

namespace {

constexpr uint8_t PaperA4 = 9;
// A workbook larger than a zip file without its 64-bit extension can be is
// not one this library wrote.
constexpr size_t MaxWorkbookBytes = size_t{4} << 30;

// Common base of the framed formats; Week and Hour replace the size of 9 with a larger one
// afterwards.
lxw_format* Framed(lxw_workbook* book) {
    lxw_format* f = workbook_add_format(book);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_font_size(f, 9);
    return f;
}

// A page header text: '&' starts a code there and is written doubled.
std::string HeaderText(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += c;
        if (c == '&')
            out += '&';
    }
    return out;
}

// The text cut to at most n bytes, never inside a character.
std::string CutBytes(const std::string& s, size_t n) {
    if (s.size() <= n)
        return s;
    // s[n] is the first byte to be dropped. If it continues a character, the cut moves back:
    // "Лист" cut at 3 bytes keeps 2, one whole letter.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

// The library's own words on a failure, after our sentence: never alone.
std::string LibrarySaid(const std::string& text) {
    return text.empty() ? std::string() : ". Библиотека libxlsxwriter сообщила: " + text;
}

} // namespace

void CheckXlsx(int err, const std::string& what) {
    if (err != LXW_NO_ERROR)
        throw ERasError(what + ": " + lxw_strerror(static_cast<lxw_error>(err)));
}

TWorkbook::TWorkbook(const std::string& path) : Target(path), Temp(Work.File("book.xlsx")) {
    // The library would report a missing folder on stderr in its own words.
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
    if (ec || !std::filesystem::is_directory(folder, ec))
        throw ERasError("Не удалось записать файл " + path + ": нет папки " + folder.string());
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    // The library keeps the pointer and only reads it; the folder lives as long as the book.
    options.tmpdir = const_cast<char*>(Work.Path().c_str());
    TStderrCapture librarySays;
    Book = workbook_new_opt(Temp.c_str(), &options);
    if (!Book)
        throw ERasError("Не удалось записать файл " + path + LibrarySaid(librarySays.Take()));
    TBookFormats& f = Fmt;
    f.Title = workbook_add_format(Book);
    format_set_bold(f.Title);
    format_set_font_size(f.Title, 14);
    f.Note = workbook_add_format(Book);
    format_set_italic(f.Note);
    format_set_font_size(f.Note, 8);
    f.Header = Framed(Book);
    format_set_bold(f.Header);
    format_set_align(f.Header, LXW_ALIGN_CENTER);
    format_set_align(f.Header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_text_wrap(f.Header);
    format_set_bg_color(f.Header, LXW_COLOR_SILVER);
    f.Week = Framed(Book);
    format_set_bold(f.Week);
    format_set_italic(f.Week);
    format_set_font_size(f.Week, 11);
    f.Hour = Framed(Book);
    format_set_bold(f.Hour);
    format_set_font_size(f.Hour, 14);
    format_set_align(f.Hour, LXW_ALIGN_CENTER);
    format_set_align(f.Hour, LXW_ALIGN_VERTICAL_CENTER);
    f.Cell = Framed(Book);
    format_set_text_wrap(f.Cell);
    format_set_align(f.Cell, LXW_ALIGN_VERTICAL_TOP);
    f.Off = Framed(Book);
    format_set_bg_color(f.Off, LXW_COLOR_SILVER);
    f.Number = Framed(Book);
    format_set_align(f.Number, LXW_ALIGN_CENTER);
    f.Percent = Framed(Book);
    format_set_align(f.Percent, LXW_ALIGN_CENTER);
    format_set_num_format(f.Percent, "0%");
    f.SumLabel = workbook_add_format(Book);
    format_set_bold(f.SumLabel);
    format_set_align(f.SumLabel, LXW_ALIGN_RIGHT);
    f.SumNumber = Framed(Book);
    format_set_bold(f.SumNumber);
    format_set_align(f.SumNumber, LXW_ALIGN_CENTER);
    format_set_bg_color(f.SumNumber, LXW_COLOR_SILVER);
    f.SumPercent = Framed(Book);
    format_set_bold(f.SumPercent);
    format_set_align(f.SumPercent, LXW_ALIGN_CENTER);
    format_set_bg_color(f.SumPercent, LXW_COLOR_SILVER);
    format_set_num_format(f.SumPercent, "0%");
}

TWorkbook::~TWorkbook() {
    // The unfinished file goes with the private folder.
    if (Book) {
        TStderrCapture librarySays; // what it says of a file nobody keeps is dropped
        workbook_close(Book);
        librarySays.Take();
    }
}

lxw_worksheet* TWorkbook::AddSheet(const std::string& wanted, const std::string& identity,
                                   const std::string& date) {
    // The library rejects names that are too long, hold forbidden characters or repeat an earlier
    // one, so the wanted text is adapted first.
    const std::string name = Names.Add(wanted);
    lxw_worksheet* sheet = workbook_add_worksheet(Book, name.c_str());
    if (!sheet)
        throw ERasError("Не удалось добавить лист " + name);
    ++Sheets;
    worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, PaperA4);
    // The 0 sets no limit on the height, so long sheets run over several pages.
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_set_margins(sheet, 0.4, 0.4, 0.6, 0.5);
    // The header holds at most 255 characters: the identity (with the
    // file's path) gives way to the date.
    const std::string right = "&R&8" + HeaderText(date);
    // The date part is reserved first and the identity gets the rest of 250 bytes: a date part of
    // 50 leaves 200. Counting bytes errs on the short side, as a character takes at least one.
    const std::string header = CutBytes("&L&8" + HeaderText(identity), 250 - right.size()) + right;
    worksheet_set_header(sheet, header.c_str());
    worksheet_set_footer(sheet, "&C&P / &N");
    return sheet;
}

void TWorkbook::Close() {
    lxw_workbook* book = Book;
    Book = nullptr;
    TStderrCapture librarySays;
    const lxw_error err = workbook_close(book);
    const std::string said = librarySays.Take();
    if (err != LXW_NO_ERROR)
        throw ERasError("Не удалось записать файл " + Target + ": " + lxw_strerror(err) +
                        LibrarySaid(said));
    SaveFileSafely(Target, ReadRegularFile(Temp, MaxWorkbookBytes));
}
