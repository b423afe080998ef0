# NOTE: Derived from lib/QPTest/Auto.pm.
# Changes made here will be lost when autosplit is run again.
package QPTest::Auto;

#line 9 "lib/QPTest/Auto.pm (autosplit into lib/auto/QPTest/Auto/greet.al)"
sub greet { my ($who) = @_; return "hello $who" }

# end of QPTest::Auto::greet
1;
