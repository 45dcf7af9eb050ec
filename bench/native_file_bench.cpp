// Reading and writing a full card file (65,535 cards of mixed sizes, some with attachments and
// notes), each timed side by side with moving the same bytes to or from the same file with one
// plain read or write. The counters give the ratios; the memory of the loaded store is the
// growth of malloc's in-use bytes (mallinfo2) while the file is read, over the file's size.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "files/native_file.h"
#include "shell/app_state.h"
#include "store/card.h"

namespace {

// Builds text of exactly `length` bytes. A CRLF pair is chosen about one pick in 40, but only when
// both bytes fit, so the length is never overshot; a length of 0 returns an empty string.
std::string RandomText(std::mt19937& random, std::size_t length) {
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 .,-\xE9\xFC";
  std::string text;
  while (text.size() < length) {
    if (random() % 40 == 0 && text.size() + 2 <= length) {
      text.push_back('\r');
      text.push_back('\n');
    } else {
      // sizeof kChars - 1 leaves out the terminating NUL, so it is never picked.
      text.push_back(kChars[random() % (sizeof kChars - 1)]);
    }
  }
  return text;
}

// Mostly short address cards, some empty, a few full; one in ten with attachments, one in
// seven with notes.
void FillMixedStore(CardStore& store) {
  // The fixed seed gives the same store, and so the same file, on every run.
  std::mt19937 random(65535);
  for (int i = 0; i < kMaxCardsInFile; ++i) {
    Card* card = TabAppend(store, i % kTabCount);
    int kind = static_cast<int>(random() % 100);
    // kind runs from 0 to 99: below 10 gives an empty card (10%), below 95 gives 20 to 199 bytes
    // (85%), and the rest give 900 to 1024 bytes (5%).
    std::size_t length = kind < 10 ? 0 : kind < 95 ? 20 + random() % 180 : 900 + random() % 125;
    SetCardText(*card, RandomText(random, length));
    if (random() % 10 == 0) {
      // One card in ten gets 1 to 3 attachments.
      card->AttachmentBlock.resize(1 + random() % 3);
      for (Attachment& entry : card->AttachmentBlock) {
        std::string name = "/home/user/documents/" + RandomText(random, 5 + random() % 40);
        std::string description = RandomText(random, random() % 40);
        // Names are the 21-byte prefix plus 5 to 44 bytes, so 26 to 65 bytes. Only the string's
        // bytes are copied, with no terminating NUL.
        std::memcpy(entry.FileName, name.data(), name.size());
        std::memcpy(entry.Description, description.data(), description.size());
      }
    }
    // Roughly one card in seven gets notes of 20 to 2019 bytes.
    if (random() % 7 == 0) card->Notes = RandomText(random, 20 + random() % 2000);
  }
}

// mkstemp creates a uniquely named file; only the name is kept, and the destructor unlinks it.
struct TempPath {
  std::string path;
  TempPath() {
    char name[] = "/tmp/quendry-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path = name;
  }
  ~TempPath() { unlink(path.c_str()); }
};

// Builds the store, writes it once as a card file, and reads that file back into bytes. The
// on-disk size then sizes the plain reads and scales the counters. file is declared first, so its
// path exists before the constructor body runs.
struct Fixture {
  TempPath file;
  std::string bytes;
  CardStore store;
  AppState state;

  Fixture() {
    FillMixedStore(store);
    std::FILE* f = std::fopen(file.path.c_str(), "wb");
    WriteCardFile(f, store, state, state.settings);
    std::fclose(f);
    f = std::fopen(file.path.c_str(), "rb");
    // A 64 KiB stack block, appended until fread returns 0.
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) bytes.append(block, got);
    std::fclose(f);
  }
};

// A function-local static builds the fixture once, on first use. Both benchmarks share it, so
// filling the store and the first write are never timed.
Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Sums mallinfo2's bytes in ordinary allocated blocks (uordblks) and in mmapped blocks (hblkhd).
std::size_t HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The same bytes into memory: one allocation, one read.
std::string ReadBytes(const std::string& path, std::size_t size) {
  // A single allocation of the expected size, then cut back to the count actually read.
  std::string bytes(size, '\0');
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::size_t got = std::fread(bytes.data(), 1, size, f);
  std::fclose(f);
  bytes.resize(got);
  return bytes;
}

void BM_ReadCardFile(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  const std::string& path = fixture.file.path;
  double cardSeconds = 0, byteSeconds = 0;
  // Overwritten each iteration, so the last iteration's value is the one reported.
  double memoryRatio = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    std::string bytes = ReadBytes(path, fixture.bytes.size());
    byteSeconds += SecondsSince(start);
    benchmark::DoNotOptimize(bytes.data());

    // A fresh store and AppState are built before the heap snapshot, so only what ReadCardFile
    // allocates counts. The previous iteration's store was already freed when its unique_ptr went
    // out of scope.
    auto store = std::make_unique<CardStore>();
    AppState appState;
    std::size_t heapBefore = HeapInUse();
    start = Clock::now();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    bool ok = ReadCardFile(f, *store, appState, appState.settings).Read();
    std::fclose(f);
    double seconds = SecondsSince(start);
    cardSeconds += seconds;
    // For example, 30 MB of heap growth for a 10 MB file gives 3.0.
    memoryRatio = static_cast<double>(HeapInUse() - heapBefore) / static_cast<double>(fixture.bytes.size());
    state.SetIterationTime(seconds);
    if (!ok || TotalCardCount(*store) != kMaxCardsInFile) state.SkipWithError("the file did not read back");
  }
  state.counters["file_MB"] = static_cast<double>(fixture.bytes.size()) / 1e6;
  state.counters["read_bytes_ms"] = byteSeconds * 1000 / static_cast<double>(state.iterations());
  // Both ratios come from totals over all iterations, not from per-iteration averages.
  state.counters["read_ratio"] = cardSeconds / byteSeconds;
  state.counters["memory_per_file_byte"] = memoryRatio;
}

void BM_WriteCardFile(benchmark::State& state) {
  Fixture& fixture = TheFixture();
  // Both writes go to one target file, and each "wb" open truncates it.
  TempPath target;
  double cardSeconds = 0, byteSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    std::FILE* f = std::fopen(target.path.c_str(), "wb");
    bool ok = std::fwrite(fixture.bytes.data(), 1, fixture.bytes.size(), f) == fixture.bytes.size();
    // fclose is checked as well, since buffered write errors can surface only at close.
    ok = std::fclose(f) == 0 && ok;
    byteSeconds += SecondsSince(start);

    start = Clock::now();
    f = std::fopen(target.path.c_str(), "wb");
    // `&& ok` keeps a failure from the plain write.
    ok = WriteCardFile(f, fixture.store, fixture.state, fixture.state.settings).Written() && ok;
    ok = std::fclose(f) == 0 && ok;
    double seconds = SecondsSince(start);
    cardSeconds += seconds;
    state.SetIterationTime(seconds);
    if (!ok) state.SkipWithError("writing failed");
  }
  state.counters["write_bytes_ms"] = byteSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["write_ratio"] = cardSeconds / byteSeconds;
}

// A fixed 20 iterations each, with the card-file times reported in milliseconds.
BENCHMARK(BM_ReadCardFile)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCardFile)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
