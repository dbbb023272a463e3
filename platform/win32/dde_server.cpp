#include "platform/win32/dde_server.h"

#include <ddeml.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/win32/wide_text.h"

namespace mw::win32 {

namespace {

// One server for the process; its callback runs on the thread that started
// it, inside the handling of the library's window messages.
struct Server {
  DWORD instance = 0;
  HSZ service = nullptr, topic = nullptr;
  platform::DdePokeHandler onPoke = nullptr;
  platform::DdeEndHandler onEnd = nullptr;
  bool stopped = false;  // no new conversation, no poke taken
} ddeServer;

// More than a word and its window's handle ever take; a poke's data beyond
// it is not read.
constexpr DWORD kMostDataBytes = 65536;

std::string DdeName(HSZ name) {
  wchar_t buffer[256] = {};
  const DWORD n = DdeQueryStringW(ddeServer.instance, name, buffer, 256, CP_WINUNICODE);
  return Utf8(std::wstring_view(buffer, n));
}

// The poke's text as UTF-8, up to its first zero character: CF_TEXT in the
// system code page, CF_UNICODETEXT in UTF-16.
std::string DdeText(HDDEDATA data, UINT format) {
  const DWORD size = std::min(DdeGetData(data, nullptr, 0, 0), kMostDataBytes);
  std::string bytes(size, '\0');
  if (size) bytes.resize(DdeGetData(data, reinterpret_cast<LPBYTE>(bytes.data()), size, 0));
  if (format == CF_TEXT) return FromSystemCodePage(std::string_view(bytes.data(), ::strnlen(bytes.data(), bytes.size())));
  std::wstring wide(bytes.size() / 2, L'\0');
  std::memcpy(wide.data(), bytes.data(), wide.size() * 2);
  return Utf8(std::wstring_view(wide.data(), ::wcsnlen(wide.data(), wide.size())));
}

HDDEDATA DdeAnswer(bool yes) { return reinterpret_cast<HDDEDATA>(static_cast<UINT_PTR>(yes ? 1 : 0)); }

HDDEDATA CALLBACK DdeCallback(UINT type, UINT format, HCONV conversation, HSZ first, HSZ second, HDDEDATA data,
                           ULONG_PTR, ULONG_PTR) {
  switch (type) {
    case XTYP_CONNECT:  // first: the topic, second: the service
      return DdeAnswer(!ddeServer.stopped && DdeCmpStringHandles(first, ddeServer.topic) == 0 && DdeCmpStringHandles(second, ddeServer.service) == 0);
    case XTYP_POKE: {  // first: the topic, second: the item
      if (ddeServer.stopped || DdeCmpStringHandles(first, ddeServer.topic) != 0 || !ddeServer.onPoke)
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
      platform::DdePoke poke;
      poke.conversation = reinterpret_cast<std::uintptr_t>(conversation);
      poke.item = DdeName(second);
      poke.text = format == CF_TEXT || format == CF_UNICODETEXT;
      if (poke.text) poke.data = DdeText(data, format);
      CONVINFO info = {};
      info.cb = sizeof info;
      if (DdeQueryConvInfo(conversation, QID_SYNC, &info)) poke.partner = reinterpret_cast<platform::Hwnd>(info.hwndPartner);
      return reinterpret_cast<HDDEDATA>(ddeServer.onPoke(poke) ? DDE_FACK : DDE_FNOTPROCESSED);
    }
    case XTYP_DISCONNECT:
      if (ddeServer.onEnd) ddeServer.onEnd(reinterpret_cast<std::uintptr_t>(conversation));
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

bool StartDdeServer(std::string_view service, std::string_view topic, platform::DdePokeHandler onPoke,
                    platform::DdeEndHandler onEnd) {
  EndDdeServer();
  constexpr DWORD kFilters = APPCLASS_STANDARD | CBF_FAIL_EXECUTES | CBF_FAIL_REQUESTS | CBF_FAIL_ADVISES |
                             CBF_SKIP_CONNECT_CONFIRMS | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS;
  if (DdeInitializeW(&ddeServer.instance, DdeCallback, kFilters, 0) != DMLERR_NO_ERROR) {
    ddeServer.instance = 0;
    return false;
  }
  ddeServer.onPoke = onPoke;
  ddeServer.onEnd = onEnd;
  ddeServer.service = DdeCreateStringHandleW(ddeServer.instance, Wide(service).c_str(), CP_WINUNICODE);
  ddeServer.topic = DdeCreateStringHandleW(ddeServer.instance, Wide(topic).c_str(), CP_WINUNICODE);
  if (ddeServer.service && ddeServer.topic && DdeNameService(ddeServer.instance, ddeServer.service, nullptr, DNS_REGISTER))
    return true;
  EndDdeServer();
  return false;
}

void StopDdeServer() {
  if (!ddeServer.instance || ddeServer.stopped) return;
  ddeServer.stopped = true;
  if (ddeServer.service) DdeNameService(ddeServer.instance, ddeServer.service, nullptr, DNS_UNREGISTER);
}

void EndDdeServer() {
  if (!ddeServer.instance) return;
  StopDdeServer();
  for (HSZ name : {ddeServer.service, ddeServer.topic})
    if (name) DdeFreeStringHandle(ddeServer.instance, name);
  DdeUninitialize(ddeServer.instance);
  ddeServer = {};
}

}  // namespace mw::win32
