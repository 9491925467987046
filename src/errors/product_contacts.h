#pragma once

#include <QString>

// Where the messages send users for help: settings of section "VORM" of the settings file,
// read again at every call, with the product maker's own as defaults.
namespace albor {

// "Suporte_Contato" (default "Suporte Varneck"), "\rou email " and "Suporte_Email"
// (default "suporte@varneck.com.br").
QString supportContact();

// "Site_Downloads" (default "www.varneck.com.br").
QString downloadSite();

}  // namespace albor
