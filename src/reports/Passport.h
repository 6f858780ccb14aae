#pragma once
// The institution's passport shown in every report's page header: its city
// and short name, read from the institution database's passport table. The
// reports ask a source for it; a source that cannot open the table answers
// nothing, and the reports then run with both fields empty after the caller
// has shown PassportMissingText.

#include <optional>
#include <string>

struct TPassport {
    std::string City;   // field "City", UTF-8
    std::string NameSS; // field "NameSS", the short name, UTF-8
};

inline constexpr const char* PassportMissingText = "Данные паспорта учебного заведения не найдены!";

class TPassportSource {
public:
    virtual ~TPassportSource() = default;
    // The passport, or nothing when the passport table cannot be opened.
    virtual std::optional<TPassport> OpenPassport() = 0;
};

// No institution database: the table can never be opened.
class TNoPassportSource : public TPassportSource {
public:
    std::optional<TPassport> OpenPassport() override { return std::nullopt; }
};
