/*
 * Compares card texts and makes sort keys for them through one process-wide ICU collator. The
 * collator is opened on first use for the user's locale taken from the environment, or replaced at
 * any time by SetCollationLocale. Its strength is secondary, so accents count and case does not.
 * Lstrcmpi and CollationKey both widen the Windows-1252 bytes to UTF-16 through Utf16 before
 * handing them to ICU.
 */
#include "store/collation.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <unicode/ucol.h>

#include "platform/ansi.h"

namespace {

// Lets the unique_ptr close the collator with ucol_close, both at exit and when reset replaces it.
struct CollatorCloser {
  void operator()(UCollator* collator) const { ucol_close(collator); }
};
std::unique_ptr<UCollator, CollatorCloser> g_collator;

// "de_DE.UTF-8@euro" -> "de_DE"; the C locale has no language of its own.
std::string UserLocale() {
  // The first variable that is set and non-empty decides. For example, with LC_ALL and LC_COLLATE
  // unset and LANG="sv_SE.UTF-8", the result is "sv_SE".
  for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string locale(value);
    // When the name has neither '.' nor '@', find_first_of gives npos and the whole name is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    return locale == "C" || locale == "POSIX" ? std::string() : locale;
  }
  return {};
}

UCollator* Collator() {
  // The first use opens the user's own order. A failure there throws out of whichever comparison
  // asked for it.
  if (!g_collator) SetCollationLocale({});
  return g_collator.get();
}

// Windows-1252 text as UTF-16, one code unit per byte; short texts (all card texts) stay on
// the caller's stack.
class Utf16 {
 public:
  explicit Utf16(std::string_view ansi) {
    // Texts of up to 1025 bytes (kMaxCardText plus one) use the array inside the object; longer
    // ones resize heap_ and use its storage.
    UChar* out = ansi.size() <= sizeof local_ / sizeof local_[0] ? local_ : (heap_.resize(ansi.size()), heap_.data());
    for (std::size_t i = 0; i < ansi.size(); ++i) out[i] = static_cast<UChar>(AnsiCodePoint(static_cast<unsigned char>(ansi[i])));
    data_ = out;
    size_ = static_cast<int32_t>(ansi.size());
  }
  const UChar* data() const { return data_; }
  int32_t size() const { return size_; }

 private:
  UChar local_[1025];
  std::vector<UChar> heap_;
  const UChar* data_;
  int32_t size_;
};

}  // namespace

void SetCollationLocale(std::string_view locale) {
  std::string name = locale.empty() ? UserLocale() : std::string(locale);
  UErrorCode status = U_ZERO_ERROR;
  // An unknown language falls back to the root order inside ICU.
  UCollator* collator = ucol_open(name.c_str(), &status);
  // The exception is thrown before reset is reached, so g_collator keeps the collator it had
  // before.
  if (U_FAILURE(status)) throw std::bad_alloc();
  ucol_setStrength(collator, UCOL_SECONDARY);
  g_collator.reset(collator);
}

int Lstrcmpi(std::string_view a, std::string_view b) {
  Utf16 ua(a), ub(b);
  return ucol_strcoll(Collator(), ua.data(), ua.size(), ub.data(), ub.size());
}

std::string CollationKey(std::string_view text) {
  Utf16 u(text);
  // The starting size is a guess of 64 plus 4 per byte. When it is too small, ICU reports the full
  // length needed, and the next round uses exactly that size.
  std::string key(64 + 4 * text.size(), '\0');
  for (;;) {
    int32_t needed = ucol_getSortKey(Collator(), u.data(), u.size(), reinterpret_cast<uint8_t*>(key.data()),
                                     static_cast<int32_t>(key.size()));
    if (needed <= static_cast<int32_t>(key.size())) {
      // std::string compares its chars as unsigned char, so the stripped keys order the same way
      // memcmp does.
      key.resize(needed > 0 ? needed - 1 : 0);  // without the terminating 0
      return key;
    }
    key.resize(needed);
  }
}
