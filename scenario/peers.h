// The scenario's chat client and voice window, whatever desktop they live on:
// the directives that open, configure and close them mean the same on both.
// Host is the desktop's chat client (RemoveInput, Logic, UserEnters), Voice
// its voice window (Disable).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scenario/script.h"

namespace mw::scenario {

template <class Host, class Voice>
class Peers {
 public:
  using MakeHost = std::function<std::unique_ptr<Host>(const std::string& title)>;
  using MakeVoice = std::function<std::unique_ptr<Voice>(int statics)>;

  Peers(MakeHost makeHost, MakeVoice makeVoice) : makeHost_(std::move(makeHost)), makeVoice_(std::move(makeVoice)) {}

  Host* host() { return host_.get(); }

  void OpenHost(const std::string& title) {
    host_.reset();
    host_ = makeHost_(title);
    if (noInput_) host_->RemoveInput();
    host_->Logic().SetEntersNeeded(enters_);
  }
  // The flags of a chat client last until it closes.
  void CloseHost() {
    host_.reset();
    noInput_ = false;
    enters_ = 1;
  }
  void NoInput() {
    noInput_ = true;
    if (host_) host_->RemoveInput();
  }
  void Enters(int n) {
    enters_ = n;
    if (host_) host_->Logic().SetEntersNeeded(n);
  }
  void UserEnters(const std::string& text) {
    if (host_) host_->UserEnters(text);
  }
  void Vox(const VoxAction& a) {
    if (a.kind == VoxAction::Open) {
      voice_.reset();
      voice_ = makeVoice_(a.number);
    } else if (a.kind == VoxAction::Close) {
      voice_.reset();
    } else if (voice_) {
      voice_->Disable(a.number);
    }
  }
  void CloseAll() {
    host_.reset();
    voice_.reset();
  }

 private:
  MakeHost makeHost_;
  MakeVoice makeVoice_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Voice> voice_;
  bool noInput_ = false;
  int enters_ = 1;
};

}  // namespace mw::scenario
