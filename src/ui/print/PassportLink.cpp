/*
 * Reads two passport texts from the window's database; a missing connection and a failed read both
 * come back as no passport.
 */
#include "ui/print/PassportLink.h"

#include "dbase/dmRas.h"
#include "model/Cp1251.h"
#include "model/ERasError.h"
#include "ui/main/Ras1.h"

std::optional<TPassport> TDbPassportSource::OpenPassport() {
    if (!Window.DbConnected())
        return std::nullopt;
    try {
        const TPasport p = Window.DataModule()->Db().Pasport();
        return TPassport{U8(p.City.View()), U8(p.NameSS.View())};
    } catch (const ERasError&) {
        return std::nullopt;
    }
}
