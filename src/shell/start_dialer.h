#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QString>

#include "shell/dial_command.h"
#include "store/card_commands.h"

struct AppState;
struct CardStore;
class MainWindow;

// Starts the dialer with `number` (passed only when longer than 3 characters, as one argument,
// never through a shell): the plick in `programFolder` when there is one, else the first on
// PATH. Shows 917 when there is none and 944 when it cannot be run. Returns whether it started.
bool StartDialer(std::string_view number, const QString& programFolder);

// What the Dial command needs of the notebook view. Until the view provides them there is no
// contents row to read, no card window to focus and no selection.
struct DialSources {
  // The card of the contents row the card commands act on (position 0 for a tab's heading
  // row); none when they act on the current card.
  std::function<std::optional<CardTarget>()> contentsRowCard;
  // Gives the card window of CurrentSlot the focus.
  std::function<void()> focusCurrentCard;
  // The selection in the card window of CurrentSlot, as offsets into its card's Text.
  std::function<EditSelection()> currentCardSelection;
};

// Card > Dial (76): the number of the contents row's card or of the current card, handed to
// the dialer beside this program.
void RunDialCommand(const AppState& state, const CardStore& store, const DialSources& sources,
                    const QString& programFolder);

// Routes Command::CardDial of the main window to RunDialCommand.
void InstallDialCommand(MainWindow& window, const AppState& state, const CardStore& store, DialSources sources = {});
