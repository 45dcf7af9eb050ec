#include "files/contact.h"

#include <algorithm>

#include "platform/text_utils.h"
#include "store/filing.h"

namespace {

std::string_view TrimmedView(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

void AddLines(std::vector<std::string>& lines, std::string_view prefix, std::string_view value) {
  for (std::size_t i = 0, start = 0; start <= value.size(); ++i) {
    std::size_t end = FindAny(value, "\r\n", start);
    std::string_view line = TrimmedView(value.substr(start, end - start));
    start = end + (end + 1 < value.size() && value[end] == '\r' && value[end + 1] == '\n' ? 2 : 1);
    if (line.empty()) continue;
    if (i == 0 && !prefix.empty())
      lines.push_back(std::string(prefix).append(": ").append(line));
    else
      lines.emplace_back(line);
  }
}

// The name line and what the filing rule would have it leave out.
std::string NameLine(const Contact& c, bool lastNameSort, std::vector<std::string>& toNotes) {
  if (c.family.empty() && c.given.empty()) {
    if (!c.formattedName.empty()) return c.formattedName;
    if (!c.organization.empty()) return c.organization;
    return c.emails.empty() ? std::string() : c.emails.front().value;
  }
  std::string first = JoinNonEmpty({c.prefix, c.given, c.middle}, " ");
  if (lastNameSort) {
    // The last word files the card, so a suffix would take its place.
    if (!c.suffix.empty()) toNotes.push_back("Name: " + JoinNonEmpty({first, c.family, c.suffix}, " "));
    return JoinNonEmpty({first, c.family}, " ");
  }
  return JoinNonEmpty({JoinNonEmpty({c.family, first}, ", "), c.suffix}, ", ");
}

const struct {
  const char* label;
  const char* types;
} kPhoneLabels[] = {
    {"Mobile", "CELL"}, {"Work fax", "WORK,FAX"}, {"Home fax", "HOME,FAX"}, {"Fax", "FAX"},
    {"Pager", "PAGER"}, {"Work", "WORK"},         {"Home", "HOME"},         {"Main", "MAIN"},
    {"Car", "CAR"},     {"Other", "OTHER"},       {"Phone", ""},
};

bool Has(const std::vector<std::string>& types, std::string_view type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

// "Label: value" split at the first ": " when the label is short and has no digits.
std::pair<std::string, std::string> LabelAndValue(std::string_view line) {
  std::size_t colon = line.find(": ");
  if (colon == std::string_view::npos || colon == 0 || colon > 24 ||
      line.substr(0, colon).find_first_of("0123456789@") != std::string_view::npos)
    return {"", Trimmed(line)};
  return {Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 2))};
}

bool LooksLikePhone(std::string_view value, bool phoneLabel) {
  if (value.empty() || value.find_first_not_of("0123456789 +-()./") != std::string_view::npos) return false;
  auto digits = std::count_if(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digits >= (phoneLabel ? 3 : 7);
}

bool LooksLikeEmail(std::string_view value) {
  std::size_t at = value.find('@');
  if (at == 0 || at == std::string_view::npos || value.find_first_of(" \t,;<>\"", 0) != std::string_view::npos) return false;
  std::size_t dot = value.find('.', at);
  return value.find('@', at + 1) == std::string_view::npos && dot != std::string_view::npos && dot > at + 1 &&
         dot + 1 < value.size();
}

bool LooksLikeWebAddress(std::string_view value) {
  return value.find(' ') == std::string_view::npos &&
         (value.starts_with("http://") || value.starts_with("https://") || value.starts_with("www."));
}

bool IsPhoneLabel(std::string_view label) {
  for (const auto& known : kPhoneLabels)
    if (AsciiUpper(label) == AsciiUpper(known.label)) return true;
  return false;
}

std::vector<std::string> Values(const std::vector<LabelledValue>& values) {
  std::vector<std::string> plain;
  for (const LabelledValue& v : values) plain.push_back(v.value);
  return plain;
}

// The card a file carries is taken as it is only when what other programs show of it is still
// what this program wrote.
bool StillAsWritten(const Contact& read) {
  Contact written = ContactOfCard(*read.cardText, read.cardNotes);
  return written.formattedName == read.formattedName && written.family == read.family && written.given == read.given &&
         Values(written.phones) == Values(read.phones) && Values(written.emails) == Values(read.emails) &&
         written.note == read.note;
}

}  // namespace

std::size_t FindAny(std::string_view text, std::string_view stops, std::size_t from) {
  bool isStop[256] = {};
  for (char stop : stops) isStop[static_cast<unsigned char>(stop)] = true;
  std::size_t i = from;
  while (i < text.size() && !isStop[static_cast<unsigned char>(text[i])]) ++i;
  return std::min(i, text.size());
}

std::string Trimmed(std::string_view text) { return std::string(TrimmedView(text)); }

std::string JoinNonEmpty(const std::vector<std::string>& parts, std::string_view separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

std::vector<std::string> AddressLines(const std::vector<std::string>& street, const std::string& city,
                                      const std::string& region, const std::string& postal, const std::string& country) {
  std::vector<std::string> lines;
  for (const std::string& line : street)
    if (!line.empty()) lines.push_back(line);
  for (const std::string& line : {JoinNonEmpty({JoinNonEmpty({city, region}, ", "), postal}, " "), country})
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t i = 0;;) {
    std::size_t end = FindAny(text, "\r\n", i);
    lines.emplace_back(text.substr(i, end - i));
    if (end == text.size()) return lines;
    i = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

std::string PhoneLabelOfTypes(const std::vector<std::string>& types) {
  if (Has(types, "IPHONE")) return "Mobile";
  for (const auto& known : kPhoneLabels) {
    std::string_view wanted = known.types;
    if (wanted.empty()) break;
    bool all = true;
    for (std::size_t start = 0; start <= wanted.size() && all;) {
      std::size_t comma = std::min(wanted.find(',', start), wanted.size());
      all = Has(types, wanted.substr(start, comma - start));
      start = comma + 1;
    }
    if (all) return known.label;
  }
  return "Phone";
}

std::string PhoneTypesOfLabel(std::string_view label) {
  for (const auto& known : kPhoneLabels)
    if (AsciiUpper(label) == AsciiUpper(known.label)) return known.types;
  return {};
}

CardContent CardOfContact(const Contact& c, bool lastNameSort) {
  if (c.cardText && StillAsWritten(c)) return {*c.cardText, c.cardNotes};

  std::vector<std::string> notes;
  if (!c.note.empty()) notes = SplitLines(c.note);
  std::vector<std::string> lines;
  std::string name = NameLine(c, lastNameSort, notes);
  AddLines(lines, "", name);
  if (c.organization != name) AddLines(lines, "", c.organization);
  AddLines(lines, "", c.title);
  for (const LabelledValue& phone : c.phones) AddLines(lines, phone.label, phone.value);
  for (const LabelledValue& email : c.emails)
    if (email.value != name) AddLines(lines, "E-mail", email.value);
  for (const std::vector<std::string>& address : c.addresses)
    for (const std::string& line : address) AddLines(lines, "", line);
  for (const std::string& url : c.urls) AddLines(lines, "", url);
  for (const LabelledValue& fact : c.more) AddLines(notes, fact.label, fact.value);

  // What the card has no room for follows in the notes, in its order.
  CardContent card;
  std::size_t i = 0;
  for (; i < lines.size(); ++i) {
    std::size_t added = (card.text.empty() ? 0 : 2) + lines[i].size();
    if (card.text.size() + added > kMaxCardText) break;
    if (!card.text.empty()) card.text += "\r\n";
    card.text += lines[i];
  }
  notes.insert(notes.end(), lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end());
  if (!notes.empty()) {
    std::string joined;
    for (const std::string& line : notes) joined += (joined.empty() ? "" : "\r\n") + line;
    card.notes = joined;
  }
  return card;
}

Contact ContactOfCard(std::string_view text, const std::optional<std::string>& notes) {
  Contact c;
  c.cardText = std::string(text);
  c.cardNotes = notes;
  std::vector<std::string> rest;
  bool named = false;
  for (const std::string& line : SplitLines(text)) {
    std::string trimmed = Trimmed(line);
    if (trimmed.empty()) continue;
    if (!named) {
      named = true;
      c.formattedName = trimmed;
      std::size_t comma = trimmed.find(',');
      std::size_t blank = trimmed.rfind(' ');
      if (comma != std::string::npos) {
        c.family = Trimmed(trimmed.substr(0, comma));
        c.given = Trimmed(trimmed.substr(comma + 1));
      } else if (blank != std::string::npos) {
        c.given = Trimmed(trimmed.substr(0, blank));
        c.family = trimmed.substr(blank + 1);
      } else {
        c.family = trimmed;
      }
      continue;
    }
    auto [label, value] = LabelAndValue(trimmed);
    if (LooksLikePhone(value, IsPhoneLabel(label)))
      c.phones.push_back({label, value});
    else if (LooksLikeEmail(value))
      c.emails.push_back({label, value});
    else if (label.empty() && LooksLikeWebAddress(value))
      c.urls.push_back(value);
    else
      rest.push_back(trimmed);
  }
  for (const std::string& line : rest) c.note += (c.note.empty() ? "" : "\r\n") + line;
  if (notes && !notes->empty()) c.note += (c.note.empty() ? "" : "\r\n\r\n") + *notes;
  return c;
}

bool FileContactCard(const Contact& contact, CardStore& store, bool lastNameSort) {
  CardContent content = CardOfContact(contact, lastNameSort);
  Card* card = TabAppend(store, FilingTab(content.text, lastNameSort));
  if (!card) return false;
  SetCardText(*card, content.text);
  card->Notes = std::move(content.notes);
  return true;
}

ReadOutcome FileContactCards(const std::vector<Contact>& contacts, CardStore& store, bool lastNameSort, int countMessage) {
  int count = 0;
  for (const Contact& contact : contacts) {
    if (!FileContactCard(contact, store, lastNameSort))
      return {.status = ReadStatus::NoRoomForCards, .countMessage = countMessage, .count = count};
    ++count;
  }
  return {.countMessage = countMessage, .count = count};
}
