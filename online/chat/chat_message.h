// Area online/chat: the global chat: its messages and the replies of its scripts, the read and
// unread ids behind the chat dot, the chat screen's list and send field, and the screen itself.
// ChatMessage: one message of the board as the list shows it. The id is the server's number of
// the message; -1 marks the player's own message until the list is next reloaded, and a reply row
// that did not read.
#pragma once

#include <string>
#include <string_view>

struct ChatMessage {
    int ID = -1;
    std::string name;
    std::string content;
    std::string date;
    std::string UID;

    ChatMessage(int id, std::string name, std::string content, std::string date, std::string uid);
    // The id read as a decimal integer, -1 when it is not one.
    ChatMessage(std::string_view id, std::string name, std::string content, std::string date, std::string uid);

    // One reply row, "name\tcontent\tdate\tid\tuid"; a row of any other shape is an empty message
    // with id -1, which the list still shows.
    static ChatMessage FromRow(std::string_view row);
};
