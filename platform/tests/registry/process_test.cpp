// Several processes on one store file: concurrent writers both keep their values, a writer
// killed at any moment leaves a readable file, and what one process writes the next call of
// another sees.
#include "registry_fixture.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>

namespace regtest {
namespace {

using SharedFile = RegistryTest;

std::string Name(char prefix, int i) { return prefix + std::to_string(i); }

// The body of a child process: its result is its exit status (0 for success). A child never
// returns into the test framework.
[[noreturn]] void RunChild(const std::function<int()>& body) { _exit(body()); }

int WriteValues(char prefix, int first, int count, std::atomic<int>* finished) {
  HKEY key = nullptr;
  if (RegCreateKeyA(HKEY_CURRENT_USER, "Shared", &key) != ERROR_SUCCESS) return 10;
  for (int i = first; i < first + count; ++i) {
    if (Set(key, Name(prefix, i).c_str(), REG_DWORD, DwordBytes(static_cast<DWORD>(i))) != ERROR_SUCCESS) return 11;
    if (finished) finished->store(i + 1);
  }
  return RegCloseKey(key) == ERROR_SUCCESS ? 0 : 12;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// Two writers started together, each on the store through its own path; afterwards every
// value of both is in the file.
void WriteAtOnceAndCheck(const std::filesystem::path (&paths)[2], const std::filesystem::path& file) {
  constexpr int kEach = 200;
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0)
      RunChild([&] {
        StandinSetRegistryFile(paths[w].c_str());
        // Both begin together: each waits until the parent closes its end of the pipe.
        close(start[1]);
        char byte;
        while (read(start[0], &byte, 1) > 0) {
        }
        return WriteValues(w == 0 ? 'a' : 'b', 0, kEach, nullptr);
      });
  }
  close(start[0]);
  close(start[1]);
  for (pid_t writer : writers) EXPECT_EQ(ExitStatus(writer), 0);

  StandinSetRegistryFile(file.c_str());
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key).size(), 2u * kEach);
  int missing = 0;
  for (char prefix : {'a', 'b'})
    for (int i = 0; i < kEach; ++i)
      if (Query(key, Name(prefix, i).c_str()) != StoredValue{REG_DWORD, DwordBytes(static_cast<DWORD>(i))})
        ++missing;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(SharedFile, two_processes_writing_at_once_both_keep_every_value) {
  const std::filesystem::path paths[2] = {file, file};
  WriteAtOnceAndCheck(paths, file);
}

// One writer names the store through a link, the other names the link's target: both take the
// same lock, the target's, so neither write is lost.
TEST_F(SharedFile, writers_through_a_link_and_on_its_target_share_one_lock) {
  const std::filesystem::path target = dir / "real" / "target.reg";
  std::filesystem::create_directory(dir / "real");
  std::filesystem::create_symlink("real/target.reg", file);
  const std::filesystem::path paths[2] = {file, target};
  WriteAtOnceAndCheck(paths, file);
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_TRUE(std::filesystem::exists(dir / "real" / "target.reg.lock"));
  EXPECT_FALSE(std::filesystem::exists(dir / (file.filename().string() + ".lock")));
}

TEST_F(SharedFile, a_writer_killed_at_any_moment_leaves_a_readable_file_with_every_finished_value) {
  auto* finished = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(finished, MAP_FAILED);
  new (finished) std::atomic<int>(0);
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, 15000);

  constexpr int kRounds = 16;
  for (int round = 0; round < kRounds; ++round) {
    const int first = finished->load();
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) RunChild([&] { return WriteValues('v', first, 1000000, finished); });
    usleep(static_cast<useconds_t>(delay(random)));
    // On a slow disk every kill may come before the first write is through; the last round
    // then waits (ten seconds at most) for one, so that the rounds check a file with values.
    for (int wait = 0; round == kRounds - 1 && finished->load() == 0 && wait < 1000; ++wait) usleep(10000);
    kill(writer, SIGKILL);
    EXPECT_EQ(ExitStatus(writer), 100 + SIGKILL);

    const int done = finished->load();
    Reload();
    EXPECT_TRUE(FilesBeside(".unreadable").empty()) << "round " << round << ": the file could not be read";
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &key) != ERROR_SUCCESS) {
      EXPECT_EQ(done, 0) << "round " << round;
      continue;
    }
    int lost = 0;
    for (int i = 0; i < done; ++i)
      if (Query(key, Name('v', i).c_str()) != StoredValue{REG_DWORD, DwordBytes(static_cast<DWORD>(i))}) ++lost;
    EXPECT_EQ(lost, 0) << "round " << round << ": of " << done << " finished writes";
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  }
  EXPECT_GT(finished->load(), 0) << "the writers got some values written";
  munmap(finished, sizeof(std::atomic<int>));
}

TEST_F(SharedFile, another_process_write_is_seen_through_an_open_key_without_a_flush) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Shared", &key), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "mine", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "theirs0"), std::nullopt);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) RunChild([] { return WriteValues('t', 0, 1, nullptr) || WriteValues('h', 0, 1, nullptr); });
  ASSERT_EQ(ExitStatus(other), 0);
  EXPECT_EQ(Query(key, "t0"), (StoredValue{REG_DWORD, DwordBytes(0)}));
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"mine", "t0", "h0"}));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

}  // namespace
}  // namespace regtest
