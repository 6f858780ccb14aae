#pragma once
// Finding an entry of a long list of groups, teachers or rooms by typing a
// part of it, in any combo box of the program.
//
// An editable box gets a completer over its own entries that offers, as the
// text is typed, every entry holding it whatever its case; choosing one
// makes it the box's current entry, as choosing it from the list does.
// A drop-down list (not editable) goes, while letters are typed in quick
// succession, to the first entry that begins with them or else holds them,
// whatever their case, as a choice of that entry from the list does
// (currentIndexChanged and activated); what no entry holds changes nothing.

class QComboBox;

void FindAsYouType(QComboBox* combo);
