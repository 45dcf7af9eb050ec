#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_utils.h"
#include "store/card.h"

// A contact as other address books hold it (vCard, contacts CSV), in the cards' Windows-1252,
// and the card made of it. Both exchange formats go through this one layout, so a contact looks
// the same on a card whichever file it came in.

struct LabelledValue {
  std::string label;  // "Mobile", "Work", "Birthday", ...; empty for none
  std::string value;
};

struct Contact {
  std::string formattedName;
  std::string family, given, middle, prefix, suffix;
  std::string organization;  // with its departments, joined by ", "
  std::string title;
  std::vector<LabelledValue> phones;
  std::vector<LabelledValue> emails;
  std::vector<std::vector<std::string>> addresses;  // each as its lines
  std::vector<std::string> urls;
  std::vector<LabelledValue> more;  // further facts, kept in the notes
  std::string note;
  // A card exactly as this program wrote it, when the file carries one.
  std::optional<std::string> cardText;
  std::optional<std::string> cardNotes;
};

// A reader of many contacts reads each into the same Contact, so that its strings and list
// entries keep their room: StartContact empties it, NextEntry gives the next entry of one of its
// lists (one left from an earlier contact when there is one), and EndContact cuts the lists to
// the entries this contact was given, which ContactEntries counts.
struct ContactEntries {
  std::size_t phones = 0, emails = 0, addresses = 0, urls = 0, more = 0;
};
void StartContact(Contact& contact, ContactEntries& entries);
void EndContact(Contact& contact, const ContactEntries& entries);
template <typename T>
T& NextEntry(std::vector<T>& list, std::size_t& count) {
  if (count == list.size()) list.emplace_back();
  return list[count++];
}

// The contact a card stands for: its first line as the name (split as "Last, First", or at the
// last blank), lines that look like phone numbers or e-mail addresses (after an optional
// "Label: ") as such, web addresses, and the other lines with the notes as the note. The exact
// text and notes travel along.
Contact ContactOfCard(std::string_view text, const std::optional<std::string>& notes);

// The label a phone of these vCard types shows with ("Mobile", "Work fax", ...; "Phone" for
// none known), and the types of a label, in upper case ("CELL", "WORK,FAX"; empty for a label
// no type stands for).
std::string PhoneLabelOfTypes(const std::vector<std::string>& types);
std::string PhoneTypesOfLabel(std::string_view label);

// Splits text at its line breaks (CR LF, CR or LF).
std::vector<std::string> SplitLines(std::string_view text);
// An address as card lines, into `lines`, whose strings are used again: the street lines that
// are not empty, "City, Region Postal", the country.
void SetAddressLines(std::vector<std::string>& lines, std::initializer_list<std::string_view> street,
                     std::string_view city, std::string_view region, std::string_view postal, std::string_view country);

// The text without blanks and tabs at either end.
inline std::string_view Trimmed(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// What making a contact's card works in, kept from card to card by a reader of many contacts so
// that it does not allocate for each.
struct CardBuffers {
  std::string text, notes, overflow, name;
  bool hasNotes = false;
};

// Appends the card of a contact to the tab the filing rule gives it; false when the store takes
// no more. The card: the name line first, filed the way the filing rule expects ("Last, First",
// or "First Last" with last-name filing), then organisation, title, labelled phones ("Mobile:
// ..."), e-mail ("E-mail: ..."), address lines and web addresses. The note, the further facts and
// the lines the card has no room for go into the notes. A card this program wrote comes back
// exactly, unless another program changed its name, phones, e-mail or note since.
bool FileContactCard(const Contact& contact, CardStore& store, bool lastNameSort, CardBuffers& buffers);
