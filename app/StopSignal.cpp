// The stop flag and its signal handler.
#include "app/StopSignal.h"

#include <csignal>

#include "engine/core/ProcessState.h"

namespace {

// A handler may write a volatile sig_atomic_t without tearing.
volatile std::sig_atomic_t received = 0;

engine::ProcessState::Entry reset([] { received = 0; });

extern "C" void OnStopSignal(int) { received = 1; }

}  // namespace

void StopSignal::Catch() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // The default action returns separately for each signal: a SIGINT after a SIGTERM still only
  // raises the flag.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool StopSignal::Received() { return received != 0; }
