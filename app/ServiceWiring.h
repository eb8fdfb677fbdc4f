#pragma once

#include <memory>

class ChatPlanner;
class SocketIOManager;

// The connections between services of different floors that only the composition root may
// make, each right after it builds the services concerned.

// The planner's side of the chat session; it keeps no state, so one serves every session of
// the run and must outlive them.
std::unique_ptr<ChatPlanner> makeChatPlanner();
// Hands the planner's side to a session just built, before it starts.
void wireChatToPlanner(SocketIOManager &chat, ChatPlanner &planner);
