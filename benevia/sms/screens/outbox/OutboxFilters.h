#pragma once

class Filters;
class Form;

/// The criteria that both tabs of the outbox obey.
void addOutboxFilters(Form& form, Filters& filters);
