package QPTest::Auto;
use strict;
use warnings;
use AutoLoader 'AUTOLOAD';

1;
__END__
sub greet;
