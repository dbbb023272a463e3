// The scenario's chat client and voice window, whatever desktop they live on:
// the directives that open, configure and close them mean the same on both.
// Host is the desktop's chat client (RemoveInput, SetEntersNeeded, UserEnters, SetHung), Voice
// its voice window (Disable), Decoy its decoy window of another program
// (Grab, Hold). The runner sees them as PeerDirectives, whichever desktop's
// stand-ins they are.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "desks/scenario/script.h"

namespace mw::scenario {

class PeerDirectives {
 public:
  virtual ~PeerDirectives() = default;
  virtual bool HasHost() const = 0;
  virtual void OpenHost(const std::string& title) = 0;
  virtual void CloseHost() = 0;
  virtual void NoInput() = 0;
  virtual void Enters(int n) = 0;
  virtual void UserEnters(const std::string& text) = 0;
  virtual void Hang(bool on) = 0;
  // The chat client that opens next is a Unicode window.
  virtual void UnicodeNext() = 0;
  virtual void Vox(const VoxAction& a) = 0;
  virtual void UseDecoy(const DecoyAction& a) = 0;
};

template <class Host, class Voice, class Decoy>
class Peers final : public PeerDirectives {
 public:
  using MakeHost = std::function<std::unique_ptr<Host>(const std::string& title, bool unicode)>;
  using MakeVoice = std::function<std::unique_ptr<Voice>(int statics)>;
  using MakeDecoy = std::function<std::unique_ptr<Decoy>()>;

  Peers(MakeHost makeHost, MakeVoice makeVoice, MakeDecoy makeDecoy)
      : makeHost_(std::move(makeHost)), makeVoice_(std::move(makeVoice)), makeDecoy_(std::move(makeDecoy)) {}

  Host* host() { return host_.get(); }
  bool HasHost() const override { return host_ != nullptr; }

  void OpenHost(const std::string& title) override {
    host_.reset();
    hung_ = false;
    host_ = makeHost_(title, unicode_);
    unicode_ = false;
    if (noInput_) host_->RemoveInput();
    host_->SetEntersNeeded(enters_);
  }
  // The flags of a chat client last until it closes.
  void CloseHost() override {
    host_.reset();
    hung_ = false;
    noInput_ = false;
    enters_ = 1;
  }
  void NoInput() override {
    noInput_ = true;
    if (host_) host_->RemoveInput();
  }
  void Enters(int n) override {
    enters_ = n;
    if (host_) host_->SetEntersNeeded(n);
  }
  // A hung chat client takes nothing the user types.
  void UserEnters(const std::string& text) override {
    if (host_ && !hung_) host_->UserEnters(text);
  }
  void UnicodeNext() override { unicode_ = true; }
  void Hang(bool on) override {
    if (!host_ || hung_ == on) return;
    hung_ = on;
    host_->SetHung(on);
  }
  void Vox(const VoxAction& a) override {
    if (a.kind == VoxAction::Open) {
      voice_.reset();
      voice_ = makeVoice_(a.number);
    } else if (a.kind == VoxAction::Close) {
      voice_.reset();
    } else if (voice_) {
      voice_->Disable(a.number);
    }
  }
  void UseDecoy(const DecoyAction& a) override {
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
  bool unicode_ = false;
};

}  // namespace mw::scenario
