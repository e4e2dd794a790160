// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour shared by every numeric text field: typed characters pass the numeric key
// filter (digits, Backspace and one "."), and gaining the focus selects the whole text so
// that typing replaces the old value. Pasted or dropped text may hold any characters but
// line breaks and other control characters, which are dropped from it.
//
// Keys that type no character (arrows, Home, End, Delete, Tab) keep their usual editing and
// focus behaviour; Enter and Esc are left to the window, which gives them to its default
// and cancel commands.
#pragma once

class QLineEdit;

void attachNumericBehaviour(QLineEdit *field);
