#pragma once
// The style sheet and the script every page carries inline, so that a page
// needs nothing from outside its folder and nothing from the network.

// Phone first (one column from 360 pixels), days side by side on wider
// screens, and a print layout without the search, the "today" box and links.
extern const char* const SiteStyle;

// On a schedule page: the week of today (or of ?today=YYYY-MM-DD in the
// address) moves to the top and today's lessons fill the "today" box. On the
// index: the search box hides the links that do not contain its text.
extern const char* const SiteScript;
