#pragma once
// The view setting of the grid's colour coding: the three items of the view
// menu's "Цвет занятий" (none, by subject, by teacher), exclusive, passed on
// to the grid R1. The setting lives in the window's check marks, which the
// settings file keeps, so a restart brings it back; with none stored the
// plain look ("Без цвета") holds.

class QAction;
class TRaspGrid;

void InstallCellColouring(TRaspGrid& grid, QAction* none, QAction* bySubject, QAction* byTeacher);
