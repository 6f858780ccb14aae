/*
 * Turns a day number or a grid position into display text. TimeText builds on the DayName that
 * returns a string, which in turn wraps the one that fills its argument.
 */
#include "model/TimeUtil.h"

#include "model/Cp1251.h"

void DayName(int day, int kind, std::string& text) {
    static const char* shortNames[7] = {"Вс", "Пн", "Вт", "Ср", "Чт", "Пт", "Сб"};
    static const char* longNames[7] = {"воскресенье", "понедельник", "вторник", "среда",
                                       "четверг",     "пятница",     "суббота"};
    // Leaving text alone here makes the returning overload give "" for bad input.
    if (day < 0 || day > 7 || (kind != 0 && kind != 1))
        return;
    const int i = day % 7;
    text = Cp(kind == 0 ? shortNames[i] : longNames[i]);
}

std::string DayName(int day, int kind) {
    std::string s;
    DayName(day, kind, s);
    return s;
}

std::string TimeText(const TTimePos& pos, int style) {
    if (pos.Ned < 1 || pos.Day < 1 || pos.Hour < 1)
        return "";
    const char* pn = "";
    const char* pd = "";
    const char* ph = "";
    if (style == 1) {
        pn = "Н:";
        pd = "Д:";
        ph = "Ч:";
    } else if (style == 2) {
        pn = "Неделя:";
        pd = "День:";
        ph = "Час:";
    }
    // Week 3, day 2, hour 5 in style 1 gives "Н:3,Д:Вт,Ч:5"; a day above 7 leaves the name empty.
    return Cp(pn) + std::to_string(pos.Ned) + "," + Cp(pd) + DayName(pos.Day, 0) + "," + Cp(ph) +
           std::to_string(pos.Hour);
}
