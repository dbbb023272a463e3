/*
 * Each function builds one chat line by concatenating a literal prefix, texts from the form's
 * boxes and the title returned by GetSongTitle at the moment of the call. Nothing is cached, so
 * two calls made while the song changes can give different titles.
 */
#include "announcer/song_lines.h"

#include "host/chat_clients.h"
#include "winamp/now_playing.h"

namespace mw {

std::string ComposePostLine(const Form1& form) {
  std::string line = ":~~> " + form.Text1 + " ";
  return line + GetSongTitle();
}

std::string ComposePost2Line(const Form1& form) {
  std::string line = ":~~> " + form.Text4 + " " + form.Text1 + " Track ";
  const std::string titleMarkup = form.Text5;
  line += std::to_string(GetTrackNumber());
  line += " - " + titleMarkup;
  return line + GetSongTitle();
}

std::string ComposePost3Line(const Form1& form) {
  std::string line = "~~> " + form.Text4 + " " + form.Text1 + " " + form.Text5;
  // Only this line closes with a literal tag after the title; every other line ends with the title
  // itself.
  return line + GetSongTitle() + "</fade>";
}

std::string ComposeStatusLine() { return "/away " + GetSongTitle(); }

std::string ComposeMarqueeLine() { return "/msay Current Winamp Song : " + GetSongTitle(); }

// Same shape as ComposePostLine except that the prefix has no leading colon.
std::string ComposeAutoPostLine(const Form1& form) {
  std::string line = "~~> " + form.Text1 + " ";
  return line + GetSongTitle();
}

void Text2_Click(Form1& form) { RegisterEverywhere(form.Label1); }

}  // namespace mw
