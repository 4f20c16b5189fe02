/*
 * Starts the executable named by TD_EXECUTABLE as a child process, gathers its two output streams
 * through pipes, and picks scene names out of such output. The parent reads until both pipes end
 * or the deadline passes, sending the optional stop signal once on the way. The child is then
 * reaped, so its status is known before the result is returned.
 */
#include "tests/e2e/GameRun.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace e2e {

GameRun RunGame(const std::string& args, std::chrono::seconds limit,
                const std::optional<Stop>& stop) {
  const char* exe = std::getenv("TD_EXECUTABLE");
  EXPECT_NE(exe, nullptr) << "TD_EXECUTABLE names the built game";
  if (!exe) return {-1, "", ""};
  std::vector<std::string> words{exe};
  std::istringstream split(args);
  for (std::string word; split >> word;) words.push_back(word);
  // execv takes a null-terminated array of mutable pointers; these point into words, which must
  // not change from here on.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {-1, "", "no pipe"};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    execv(exe, argv.data());
    _exit(127);
  }
  // While the parent held a write end open, read would never report the end of that stream.
  close(out[1]);
  close(err[1]);
  GameRun run{-1, "", ""};
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[] = {&run.out, &run.err};
  bool signalled = false, killed = false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    // The 100 ms timeout brings a silent child back to the deadline check.
    if (poll(fds, 2, 100) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      std::array<char, 4096> buffer;
      const ssize_t n = read(fds[i].fd, buffer.data(), buffer.size());
      if (n <= 0) {
        close(fds[i].fd);
        // poll skips negative descriptors, and the outer loop ends once both are -1.
        fds[i].fd = -1;
        continue;
      }
      texts[i]->append(buffer.data(), static_cast<size_t>(n));
    }
    // Searching all the text so far finds a marker split between two reads.
    if (stop && !signalled && run.out.find(stop->marker) != std::string::npos) {
      kill(pid, stop->signal);
      signalled = true;
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) close(fd.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal keeps -1; a failed execv shows as 127.
  if (!killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

// Each name is followed by a blank, the last one too, as in "InitScene Shop ".
std::string Scenes(const std::string& output) {
  std::string scenes;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("scene: ")) scenes += line.substr(7) + " ";
  return scenes;
}

}  // namespace e2e
