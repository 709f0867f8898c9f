#pragma once
// Inside the backend client: one helper sends every request (offline answers, sign-in first where
// the request needs a user, one more try after an expired session, the in-flight count) so that the
// operations in Network*.cpp only say what they ask and what they do with the answer.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/RestClient.h"

namespace network_detail {

using ReplyFn = std::function<void(const engine::RestReply&)>;

enum class Auth {
    // Public reads.
    None,
    // Writes: the request carries the player's session, signing in first when there is none.
    Session,
    // A new record: as Session, and the body gets the ACL that lets everyone read and only the
    // signed-in player write.
    SessionNewRecord,
};

// Sends one request; done runs exactly once, in a later poll, while the request still counts as in
// flight (so a request started from it keeps IsWaitingNetwork true without a gap).
void Call(const std::string& _method, const std::string& _path, const engine::RestQuery& _query,
          const std::optional<nlohmann::json>& _body, Auth _auth, ReplyFn _done);
// Runs fn in the next poll, counted as in flight like a request: answers known at once still arrive
// the way every other answer does.
void Answer(std::function<void()> _fn);
// Drops every request in flight (their completions never run) and the signed-in state.
void Reset();

} // namespace network_detail
