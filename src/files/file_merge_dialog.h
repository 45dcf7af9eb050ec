#pragma once

#include <string>

class QWidget;

// The MERGE dialog ("File Merge Confirmation"): what to do with an incoming card that is
// already in the store. Returns 1 replace, 2 add new, 3 skip, ten times as much when the
// answer is to hold for the rest of the merge.
int AskMergeDialog(QWidget* owner, const std::string& cardText);
