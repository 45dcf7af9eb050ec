#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "print/print_job.h"

// A print surface that keeps what is drawn, page by page, and the job's steps in order. A
// line is as high as its font's Height (no leading), so tests can count in font heights.
struct RecordingSurface : PrintSurface {
  struct Drawn {
    int x, y, right;
    std::string text;
    TextAlign align;
    bool tabs;
    std::string face;
    int height;
  };
  std::vector<std::string> steps;          // "StartDoc Record", "StartPage", "EndPage", "EndDoc", "AbortDoc"
  std::vector<std::vector<Drawn>> pages;   // one entry per StartPage
  int width = 800, height = 1050;          // printable area
  LogFont font;
  int failStartDoc = false;
  int failStartPageAt = 0;  // the n-th StartPage (from 1) fails; 0 never
  int failEndPageAt = 0;
  int startPages = 0, endPages = 0;

  bool StartDoc(const std::string& name) override {
    steps.push_back("StartDoc " + name);
    return !failStartDoc;
  }
  bool StartPage() override {
    steps.push_back("StartPage");
    if (++startPages == failStartPageAt) return false;
    pages.emplace_back();
    return true;
  }
  bool EndPage() override {
    steps.push_back("EndPage");
    return ++endPages != failEndPageAt;
  }
  bool EndDoc() override {
    steps.push_back("EndDoc");
    return true;
  }
  void AbortDoc() override { steps.push_back("AbortDoc"); }
  int PrintableWidth() const override { return width; }
  int PrintableHeight() const override { return height; }
  void SelectFont(const LogFont& f) override { font = f; }
  int LineHeight() const override { return std::abs(font.Height); }
  void DrawLine(int left, int top, int right, const std::string& text, TextAlign align, bool expandTabs) override {
    pages.back().push_back({left, top, right, text, align, expandTabs, FaceNameOf(font), font.Height});
  }
  void TextOut(int x, int y, const std::string& text) override {
    pages.back().push_back({x, y, x, text, TextAlign::Left, false, FaceNameOf(font), font.Height});
  }

  std::vector<std::string> Texts(std::size_t page) const {
    std::vector<std::string> texts;
    for (const Drawn& d : pages.at(page)) texts.push_back(d.text);
    return texts;
  }
};

// The progress dialog of a test: keeps the items shown; Cancel is "pressed" once `cancelAt`
// items have been shown.
struct RecordingProgress : PrintProgress {
  std::vector<std::string> items;
  bool canOpen = true;
  bool open = false;
  int opened = 0;
  std::size_t cancelAt = 0;  // 0: never

  bool Open(const std::string&) override {
    if (!canOpen) return false;
    open = true;
    ++opened;
    return true;
  }
  void ShowItem(const std::string& text) override { items.push_back(text); }
  bool Cancelled() override { return cancelAt != 0 && items.size() >= cancelAt; }
  void Close() override { open = false; }
};

inline LogFont TestFont(const char* face, int height) {
  LogFont font;
  font.Height = static_cast<std::int16_t>(height);
  for (int i = 0; face[i] && i < 31; ++i) font.FaceName[i] = face[i];
  return font;
}
