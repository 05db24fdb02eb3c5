// How the game talks HTTP: one routine per request, which sends it, waits for its end on a later frame and hands the
// outcome to the caller. Every request ends in exactly one of its two callbacks: the reply when a whole JSON object
// came back, the failure (with a reason for the log) when nothing usable did. Requests with a header set are the
// backend's authorised ones; their replies go through the token-error rule.
#pragma once

#include <functional>
#include <string>

#include "engine/art/picture.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"

namespace HttpManager {

/// The parsed reply envelope {code, msg, data, timestamp}, whatever its code.
using Reply = std::function<void(const Json& reply)>;
/// Why no reply came: refused, dropped, timed out, an HTTP error status, or a body that is no JSON object.
using Failure = std::function<void(const std::string& why)>;
using Text = std::function<void(const std::string& text)>;

/// The single file of a multipart form.
struct Form {
  std::string field;
  std::string fileName;
  std::string data;
};

// ---- Requests. `head` is none or a JSON object of header names and values ----

/// JSON bodies are sent indented.
engine::Routine PutRequest(std::string url, Json body, Json head, Reply success, Failure failure = {});
engine::Routine PostRequest(std::string url, Form form, Json head, Reply success, Failure failure = {});
/// Without a body (a missing `body`) the request carries an empty one.
engine::Routine PostRequest(std::string url, Json body, Json head, Reply success, Failure failure = {});
engine::Routine GetRequest(std::string url, Json head, Reply success, Failure failure = {});
/// A GET of the purchase road that the game treats as unauthorised: it carries the login token all the same,
/// for a backend that answers only the order's own member, but its reply is handled as an unauthorised one (no
/// token-error rule, no error record, no restart).
engine::Routine GetWithToken(std::string url, Reply success, Failure failure = {});
/// A plain download without headers: the body as text.
engine::Routine Download(std::string url, Text success, Failure failure = {});
/// A picture; `done` always runs, with no picture when none came.
engine::Routine DownloadImage(std::string url, std::function<void(engine::Sprite)> done);

// ---- The token-error rule ----

/// Runs `success` with the reply first, whatever its code. A reply with a code other than 200 then: restarts the game
/// at 401 (the login is no longer valid), and otherwise is reported to the backend as an error record, except for the
/// gift-code request (whose message the player sees) and the record requests themselves.
void CheckTokenError(const Json& reply, const std::string& url, const Json& content, const Reply& success);

/// The header set of an authorised request: the login token, as the backend expects it, with no scheme word.
Json AuthHead();

// ---- Time-out ----

/// How long a request may go unanswered, in real milliseconds.
int RequestTimeoutMs();
/// For tests, and for a network known to be slow.
void SetRequestTimeoutMs(int milliseconds);

}  // namespace HttpManager
