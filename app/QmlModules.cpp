/*
 * Refers to the registration function of each QML module without calling it, so that the linker
 * has a reason to keep the object files that define them.
 */
#include "app/QmlModules.h"

// Declared by hand at global scope, since the names must match the generated functions exactly. A
// further module needs a line here and an entry in the table below.
void qml_register_types_Lumora();
void qml_register_types_Lumora_platform();
void qml_register_types_Lumora_store();
void qml_register_types_Lumora_sound();
void qml_register_types_Lumora_ui();
void qml_register_types_Lumora_net();
void qml_register_types_Lumora_assets();
void qml_register_types_Lumora_account();
void qml_register_types_Lumora_planner();
void qml_register_types_Lumora_talk();
void qml_register_types_Lumora_screens();

void keepQmlModules()
{
    using Registration = void (*)();
    static constexpr Registration registrations[] = {
        &qml_register_types_Lumora,         &qml_register_types_Lumora_platform,
        &qml_register_types_Lumora_store,   &qml_register_types_Lumora_sound,
        &qml_register_types_Lumora_ui,      &qml_register_types_Lumora_net,
        &qml_register_types_Lumora_assets,  &qml_register_types_Lumora_account,
        &qml_register_types_Lumora_planner, &qml_register_types_Lumora_talk,
        &qml_register_types_Lumora_screens,
    };
    for (Registration registration : registrations) {
        // The compiler may not drop a write to a volatile, so the addresses in the table count as
        // used even though nothing reads them back.
        volatile Registration keep = registration;
        (void)keep;
    }
}
