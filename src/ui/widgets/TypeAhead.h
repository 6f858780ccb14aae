#pragma once
// Finding an entry of a long list of groups, teachers or rooms by typing a
// part of it, in any combo box or menu of such entries.
//
// An editable box gets a completer over its own entries that offers, as the
// text is typed, every entry holding it whatever its case; choosing one
// makes it the box's current entry, as choosing it from the list does.
// A drop-down list (not editable) goes, while letters are typed in quick
// succession, to the first entry that begins with them or else holds them,
// whatever their case, as a choice of that entry from the list does
// (currentIndexChanged and activated); what no entry holds changes nothing.
// A menu, shown, makes the item found the same way its active one, so that
// Enter chooses it as it would any item the arrows reach.

class QComboBox;
class QMenu;
class QString;

void FindAsYouType(QComboBox* combo);
void FindAsYouType(QMenu* menu);

// A menu item's caption as shown: "&&" is one '&', a lone '&' marks a
// mnemonic and is not shown.
QString ShownCaption(const QString& caption);
