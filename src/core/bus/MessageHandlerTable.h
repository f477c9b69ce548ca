#pragma once
// The handler table of one receiver type, in the order declared. A receiver type builds
// it once (a function-local static) and hands it out from GetMessageHandlers():
//
//   const MessageHandlerTable& GetMessageHandlers() const override {
//       static const MessageHandlerTable table = MessageHandlerTable("AntManager+BindProcesser")
//           .On(GameMessageDefine::Add_One_Ant, "Receive_Add_One_Ant_Message", &BindProcesser::Receive_Add_One_Ant_Message);
//       return table;
//   }
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/bus/BindToMessage.h"

class MessageHandlerTable {
public:
    explicit MessageHandlerTable(std::string typeName) : typeName_(std::move(typeName)) {}

    // R is the receiver type itself (derived from IBindable without virtual inheritance).
    template <typename R>
    MessageHandlerTable& On(int id, std::string_view handlerName, void (R::*handler)(Message&)) {
        static_assert(std::is_base_of_v<IBindable, R>, "handlers belong to a receiver type");
        handlers_.push_back(BindToMessage{id, std::string(handlerName), [handler](IBindable& receiver, Message& msg) {
                                              (static_cast<R&>(receiver).*handler)(msg);
                                          }});
        return *this;
    }

    const std::string& TypeName() const { return typeName_; }
    const std::vector<BindToMessage>& Handlers() const { return handlers_; }

private:
    std::string typeName_;
    std::vector<BindToMessage> handlers_;
};
