/*
 * Builds the first-start speed-dial pages, looks names up across every page, and steps between
 * pages with wrap-around.
 */
#include "dialer/speed_dial.h"

#include "platform/ansi.h"
#include "platform/format.h"

SpeedDialPages FirstStartPages() {
  SpeedDialPages pages;
  for (int i = 0; i < kSpeedDialPageCount; ++i) {
    pages[i].PageName = FormatText("Page %d of %d", {i + 1, kSpeedDialPageCount}, kPageNameLength);
    pages[i].TextColor = kPageColors[i];
  }
  return pages;
}

bool FindSpeedDialName(const SpeedDialPages& pages, std::string& text) {
  const std::string wanted = AnsiUpper(text);
  for (const SpeedDialPage& page : pages) {
    for (int i = 0; i < kSpeedDialEntries; ++i) {
      // Pages are searched in order, and entries in order within each page, so a name on two pages
      // gives the first one's number.
      if (AnsiUpper(page.Names[i]) == wanted) {
        text = page.Phones[i];
        return true;
      }
    }
  }
  return false;
}

int PreviousPage(int page) { return page == 0 ? kSpeedDialPageCount - 1 : page - 1; }
int NextPage(int page) { return page == kSpeedDialPageCount - 1 ? 0 : page + 1; }
