/*
 * Turns a placement check's result code into the Russian sentence shown for it; a code without a
 * case gets the text for an unrecognized error, so a new code needs its own case here.
 */
#include "engine/Placement.h"

std::string PlaceCheckText(int code) {
    switch (code) {
    case PcUndefined:
        return "Неопределенная ситуация";
    case PcOk:
        return "возможна полная установка занятия в данную ячейку сетки";
    // The one refusal worded as a possible placement: TryPlaceZan still sets the lesson's time on
    // this code, while PlaceZan does not.
    case PcNoFreeAud:
        return "установка возможна, но свободную аудиторию найти не удалось";
    case PcPrepBusy:
        return "преподаватель в данный момент не свободен";
    case PcOrder:
        return "нарушен порядок занятий данного предмета";
    case PcDayLimit:
        return "превышен лимит учебных часов в данном дне";
    case PcWeekLimit:
        return "превышен лимит учебных часов в неделе";
    case PcCellTaken:
        return "ячейка сетки занята другим занятием группы";
    case PcNoRoomInDay:
        return "нет места в сетке часов (нехватка рабочего времени)";
    case PcPrepOff:
        return "преподаватель недоступен в эти часы";
    case PcGrOff:
        return "группа недоступна в эти часы";
    case PcAudOff:
        return "аудитория недоступна в эти часы";
    case PcPrepDayMax:
        return "превышен дневной предел часов преподавателя";
    // One text for both the group's own day limit and its own week limit, which share this code.
    case PcGrOwnLimit:
        return "превышен собственный лимит учебных часов группы";
    default:
        return "Неопознанная ошибка";
    }
}
