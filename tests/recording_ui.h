/*
 * A test UserInterface that installs itself when constructed and puts the earlier one back when
 * destroyed, so its lifetime must enclose the code under test. Message boxes, status texts,
 * progress steps and merge questions are appended to lists. Box and merge answers are taken from
 * the front of their queues, falling back to IDOK and 2 once a queue is empty.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/messages.h"

// A UserInterface for tests: records what core shows and answers from a script.
struct RecordingUi : UserInterface {
  std::vector<std::string> boxes;
  std::vector<std::string> statuses;
  std::vector<std::string> mergeQuestions;
  std::deque<int> boxAnswers;   // empty: IDOK
  std::deque<int> mergeAnswers; // empty: 2 (add)
  int progressFrames = 0;
  std::vector<int> frames;  // every progress step, in order
  int progressDone = 0;
  int clears = 0;
  UserInterface* previous;

  RecordingUi() { previous = SetUserInterface(this); }
  // Restores exactly what SetUserInterface returned at construction, so nested instances must be
  // destroyed in reverse order.
  ~RecordingUi() override { SetUserInterface(previous); }

  int MessageBox(const std::string& text, unsigned) override {
    boxes.push_back(text);
    if (boxAnswers.empty()) return IDOK;
    int answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  void StatusText(const std::string& text) override { statuses.push_back(text); }
  void ClearStatus() override { ++clears; }
  void ProgressFrame(int frame) override {
    ++progressFrames;
    frames.push_back(frame);
  }
  void ProgressDone() override { ++progressDone; }
  int AskMerge(const std::string& firstLine) override {
    mergeQuestions.push_back(firstLine);
    if (mergeAnswers.empty()) return 2;
    int answer = mergeAnswers.front();
    mergeAnswers.pop_front();
    return answer;
  }
};
