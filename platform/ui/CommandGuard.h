#pragma once
// Every user command of the module runs through the command guard: a silent
// abort ends the command quietly, any other failure goes to the installed error
// handler, and no exception ever crosses the Qt event loop.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace morva::ui {

// The silent abort ("Abort" in the ERP's speech): ends the running command
// without any message. A refused input shows its own message first and then
// throws this.
class Abort : public std::exception {
public:
  const char* what() const noexcept override { return "Abort"; }
};

// Throws Abort.
[[noreturn]] void silentAbort();

// What the error handler receives about one failed command.
struct Failure {
  QObject* sender = nullptr;       // the object whose signal started the command (may be null)
  std::exception_ptr exception;    // the exception itself, for handlers that need its type
  QString message;                 // its text (what() read as UTF-8)
};

using ErrorHandler = std::function<void(const Failure&)>;

// Installs the module-wide error handler and returns the one it replaces.
// An empty handler restores the default, which shows the failure's text as an
// error message through the dialog service.
ErrorHandler setErrorHandler(ErrorHandler handler);
// The default handler described above.
void defaultErrorHandler(const Failure& failure);

// The text of an exception: what() of a std::exception as UTF-8, else a fixed
// "unknown failure" text.
QString messageOf(const std::exception_ptr& e);

// Runs one command. Returns true when it ran to the end, false when it was
// aborted or failed. Never throws: when the error handler itself fails, the
// original failure is shown by the default handler (and the handler's failure
// logged); a failure there is only logged.
bool runGuarded(const std::function<void()>& command, QObject* sender = nullptr);

// Reports a caught exception exactly as runGuarded would (for code that has to
// catch by itself, e.g. around a modal loop). Silent aborts are dropped.
void reportFailure(std::exception_ptr e, QObject* sender = nullptr);

// RAII helper for tests and for code that needs its own handler for a while.
class ScopedErrorHandler {
public:
  explicit ScopedErrorHandler(ErrorHandler handler) : m_previous(setErrorHandler(std::move(handler))) {}
  ~ScopedErrorHandler() { setErrorHandler(std::move(m_previous)); }
  ScopedErrorHandler(const ScopedErrorHandler&) = delete;
  ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;

private:
  ErrorHandler m_previous;
};

namespace detail {

template <typename Signal> struct SignalArgs;
template <typename R, typename C, typename... A> struct SignalArgs<R (C::*)(A...)> {
  using Class = C;
  using Args = std::tuple<A...>;
};
template <typename R, typename C, typename... A> struct SignalArgs<R (C::*)(A...) const> {
  using Class = C;
  using Args = std::tuple<A...>;
};

// Calls f with the longest prefix of args it accepts (a slot may take fewer
// arguments than the signal carries, as with Qt's own connections).
template <typename F, typename Tuple, std::size_t N>
constexpr bool invocableWithPrefix() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
  }(std::make_index_sequence<N>{});
}

template <std::size_t N, typename F, typename Tuple>
void invokePrefix(F& f, Tuple& args) {
  if constexpr (invocableWithPrefix<F, Tuple, N>()) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      std::invoke(f, std::get<I>(args)...);
    }(std::make_index_sequence<N>{});
  } else {
    static_assert(N > 0, "the slot cannot be called with the arguments of the signal");
    if constexpr (N > 0) invokePrefix<N - 1>(f, args);
  }
}

template <typename Tuple> struct GuardedCall;
template <typename... A> struct GuardedCall<std::tuple<A...>> {
  template <typename F>
  static auto make(QObject* sender, F f) {
    return [sender = QPointer<QObject>(sender), f = std::move(f)](A... args) mutable {
      std::tuple<A...> values(args...);
      runGuarded([&] { invokePrefix<sizeof...(A)>(f, values); }, sender.data());
    };
  }
};

}  // namespace detail

// Connects a signal to a guarded functor in one line:
//   connectGuarded(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
template <typename Signal, typename F>
QMetaObject::Connection connectGuarded(const typename detail::SignalArgs<Signal>::Class* sender, Signal signal,
                                       const QObject* context, F&& slot) {
  using Args = typename detail::SignalArgs<Signal>::Args;
  auto* s = const_cast<QObject*>(static_cast<const QObject*>(sender));
  return QObject::connect(sender, signal, context,
                          detail::GuardedCall<Args>::make(s, std::forward<F>(slot)));
}

// The same with a member function of the receiver:
//   connectGuarded(B_Novo, &QToolButton::clicked, this, &TF_X::B_NovoClick);
template <typename Signal, typename R, typename M>
  requires std::is_member_function_pointer_v<M>
QMetaObject::Connection connectGuarded(const typename detail::SignalArgs<Signal>::Class* sender, Signal signal,
                                       R* receiver, M method) {
  using Args = typename detail::SignalArgs<Signal>::Args;
  auto* s = const_cast<QObject*>(static_cast<const QObject*>(sender));
  auto call = [receiver, method](auto&&... a) -> decltype(std::invoke(method, receiver, a...)) {
    return std::invoke(method, receiver, a...);
  };
  return QObject::connect(sender, signal, receiver, detail::GuardedCall<Args>::make(s, std::move(call)));
}

}  // namespace morva::ui
