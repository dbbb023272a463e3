// The scenario's chat client and voice window, whatever desktop they live on:
// the directives that open, configure and close them mean the same on both.
// Host is the desktop's chat client (RemoveInput, SetEntersNeeded, UserEnters, SetHung), Voice
// its voice window (Disable), Decoy its decoy window of another program
// (Grab, Hold).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desks/scenario/script.h"

namespace mw::scenario {

template <class Host, class Voice, class Decoy>
class Peers {
 public:
  using MakeHost = std::function<std::unique_ptr<Host>(const std::string& title)>;
  using MakeVoice = std::function<std::unique_ptr<Voice>(int statics)>;
  using MakeDecoy = std::function<std::unique_ptr<Decoy>()>;

  Peers(MakeHost makeHost, MakeVoice makeVoice, MakeDecoy makeDecoy)
      : makeHost_(std::move(makeHost)), makeVoice_(std::move(makeVoice)), makeDecoy_(std::move(makeDecoy)) {}

  Host* host() { return host_.get(); }

  void OpenHost(const std::string& title) {
    host_.reset();
    hung_ = false;
    host_ = makeHost_(title);
    if (noInput_) host_->RemoveInput();
    host_->SetEntersNeeded(enters_);
  }
  // The flags of a chat client last until it closes.
  void CloseHost() {
    host_.reset();
    hung_ = false;
    noInput_ = false;
    enters_ = 1;
  }
  void NoInput() {
    noInput_ = true;
    if (host_) host_->RemoveInput();
  }
  void Enters(int n) {
    enters_ = n;
    if (host_) host_->SetEntersNeeded(n);
  }
  // A hung chat client takes nothing the user types.
  void UserEnters(const std::string& text) {
    if (host_ && !hung_) host_->UserEnters(text);
  }
  void Hang(bool on) {
    if (!host_ || hung_ == on) return;
    hung_ = on;
    host_->SetHung(on);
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
  void UseDecoy(const DecoyAction& a) {
    if (a.kind == DecoyAction::Open) {
      decoy_.reset();
      decoy_ = makeDecoy_();
    } else if (a.kind == DecoyAction::Close) {
      decoy_.reset();
    } else if (decoy_ && a.kind == DecoyAction::Grab) {
      decoy_->Grab();
    } else if (decoy_) {
      decoy_->Hold(a.on);
    }
  }
  void CloseAll() {
    host_.reset();
    voice_.reset();
    decoy_.reset();
  }

 private:
  MakeHost makeHost_;
  MakeVoice makeVoice_;
  MakeDecoy makeDecoy_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Voice> voice_;
  std::unique_ptr<Decoy> decoy_;
  bool noInput_ = false;
  int enters_ = 1;
  bool hung_ = false;
};

}  // namespace mw::scenario
