/*
 * Picks ChatPlannerBridge as the planner's side and gives a chat session a plain pointer to it.
 */
#include "app/ServiceWiring.h"

#include "net/chat/SocketIOManager.h"
#include "planner/ChatPlannerBridge.h"

std::unique_ptr<ChatPlanner> makeChatPlanner()
{
    return std::make_unique<ChatPlannerBridge>();
}

void wireChatToPlanner(SocketIOManager &chat, ChatPlanner &planner)
{
    chat.setPlanner(&planner);
}
